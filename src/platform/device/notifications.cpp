/*
 * Sends one Notify call over the session bus and does not wait for an answer.
 */
#include "platform/device/notifications.h"

#include "platform/content.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

void showDesktopNotification(const QString &title, const QString &text)
{
    const QString service = "org.freedesktop.Notifications";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    const uint replacesNone = 0;
    const int defaultTimeout = -1;
    // The types must make up the signature susssasa{sv}i: an int in place of the unsigned 0 would
    // not match it.
    call << title << replacesNone << resourcePath("drawings/icon.svg") << title << text << QStringList()
         << QVariantMap() << defaultTimeout;
    QDBusConnection::sessionBus().send(call);
}

} // namespace platform

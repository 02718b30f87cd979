#include "platform/device/device.h"

#include "platform/device/preferences.h"
#include "wire/crypto.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUuid>

namespace platform {

Device::Device(Preferences &preferences)
    : m_id(preferences.text("DeviceId")),
      // Fixed words: a new host name or a system upgrade must not look like another device.
      m_info{"Desktop", "Velqora", "PC", QSysInfo::productVersion()}
{
    if (m_id.isEmpty()) {
        m_id = QString::fromStdString(wire::toHex(wire::randomBytes(16)));
        preferences.setText("DeviceId", m_id);
    }
}

QString getClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace platform

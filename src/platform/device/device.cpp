#include "platform/device/device.h"

#include "platform/device/preferences.h"
#include "wire/crypto.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUuid>

namespace platform {

namespace {

/// Names this installation, as a phone's build names the phone. It comes from the kept identity alone, so
/// that a new host name or a system upgrade does not look like another device. It is no credential: the
/// identity itself opens the device's newest account, and the server shows this text to whoever holds the
/// account.
QString installationName(const QString &id)
{
    const std::string digest = wire::toHex(wire::sha256("installation " + id.toStdString()));
    return QString::fromStdString("PC-" + digest.substr(0, 16));
}

} // namespace

Device::Device(Preferences &preferences) : m_id(preferences.text("DeviceId"))
{
    if (m_id.isEmpty()) {
        m_id = QString::fromStdString(wire::toHex(wire::randomBytes(16)));
        preferences.setText("DeviceId", m_id);
    }
    m_info = {"Desktop", "Velqora", installationName(m_id), QSysInfo::productVersion()};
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

#pragma once

#include <QString>

namespace platform {

class Preferences;

struct DeviceInfoData {
    QString Model;
    QString Brand;
    QString Device;
    QString AndroidVersion;

    /// The form in which the server binds an account to a device.
    QString joined() const { return Model + '|' + Brand + '|' + Device + '|' + AndroidVersion; }
};

/// This installation as a phone. Its identity is made once and kept, since the account is bound to it.
class Device
{
public:
    explicit Device(Preferences &preferences);

    const QString &id() const { return m_id; }
    const DeviceInfoData &GetDeviceInfo() const { return m_info; }

private:
    QString m_id;
    DeviceInfoData m_info;
};

QString getClipboardText();
void setClipboardText(const QString &text);

/// A new GUID in its hyphenated form.
QString newGuid();

} // namespace platform

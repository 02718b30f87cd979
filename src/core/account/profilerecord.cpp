/*
 * Judges a fetched profile by the length of its token, and compares the device it is bound to with
 * the present one.
 */
#include "core/account/profilerecord.h"

#include "platform/device/device.h"

#include <QStringList>

namespace core {

bool ProfileRecord::isValid() const
{
    return isLongEnough(tblProfile_Token);
}

bool isLongEnough(const QString &token)
{
    // Nine characters is the shortest that passes.
    return token.size() > 8;
}

bool IsDeviceMismatch(const QString &serverDevice, const platform::DeviceInfoData &current)
{
    const QString bound = serverDevice.trimmed().toLower();
    if (bound.isEmpty() || bound == "null" || bound == "undefined")
        return false;

    const QStringList pieces = bound.split('|');
    const auto differs = [&](int index, const QString &own) {
        // value() gives an empty string for a missing piece, so "a|b" differs in the third place
        // unless the current device's own name is blank. Pieces after the third are ignored.
        return pieces.value(index).trimmed() != own.trimmed().toLower();
    };
    return differs(0, current.Model) || differs(1, current.Brand) || differs(2, current.Device);
}

} // namespace core

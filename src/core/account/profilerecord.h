/*
 * Declares the profile as the server sends it, with checks on its token and its device binding.
 * The fields carry the server's names and have defaults, so a fresh record has id 0 and an empty
 * token and is not valid.
 */
#pragma once

#include "platform/json.h"

namespace platform {
struct DeviceInfoData;
}

namespace core {

/// The reply of "Profile/GetInfo".
struct ProfileRecord {
    int tblProfile_ID = 0;
    QString tblProfile_Token;
    int tblProfile_IsGuest = 0;
    QString tblProfile_UserName;
    int tblProfile_AvatarID = 0;
    QString tblProfile_Email;
    int tblProfile_Gem = 0;
    QString tblProfile_ReferralCode;
    QString tblProfile_Pic;
    int tblProfile_Plus = 0;
    QString tblProfile_Mobile;
    int tblProfile_PermanentlyBan = 0;
    int tblProfile_Level = 0;
    // Model, brand and device in that order, separated by '|', as IsDeviceMismatch splits them.
    QString tblProfile_Device;
    WIRE_RECORD(tblProfile_ID, tblProfile_Token, tblProfile_IsGuest, tblProfile_UserName, tblProfile_AvatarID,
                tblProfile_Email, tblProfile_Gem, tblProfile_ReferralCode, tblProfile_Pic, tblProfile_Plus,
                tblProfile_Mobile, tblProfile_PermanentlyBan, tblProfile_Level, tblProfile_Device)

    bool isValid() const;
};

// Shared with isValid, so a token held outside a record can be judged by the same rule.
bool isLongEnough(const QString &token);

/// Compares model, brand and device. An account that is bound to no device matches any.
bool IsDeviceMismatch(const QString &serverDevice, const platform::DeviceInfoData &current);

} // namespace core

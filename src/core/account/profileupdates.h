#pragma once

#include "platform/json.h"

// The records with which a player edits the profile through "Profile/Update".
namespace core {

struct ProfileNameAvatarUpdate {
    int tblProfile_AppID = 0;
    QString tblProfile_UserName;
    int tblProfile_AvatarID = 0;
    WIRE_RECORD(tblProfile_AppID, tblProfile_UserName, tblProfile_AvatarID)
};

struct ProfileAvatarUpdate {
    int tblProfile_AppID = 0;
    int tblProfile_AvatarID = 0;
    WIRE_RECORD(tblProfile_AppID, tblProfile_AvatarID)
};

struct ProfileNameUpdate {
    int tblProfile_AppID = 0;
    QString tblProfile_UserName;
    WIRE_RECORD(tblProfile_AppID, tblProfile_UserName)
};

struct ProfilePictureUpdate {
    int tblProfile_AppID = 0;
    std::string tblProfile_Pic; ///< A JPEG in Base64.
    WIRE_RECORD(tblProfile_AppID, tblProfile_Pic)
};

} // namespace core

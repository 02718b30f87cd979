#pragma once

#include "platform/json.h"

namespace core {

/// Names and order are those of the save file and the cloud copy.
struct Profile {
    bool hasData = false; ///< Onboarding is done.
    QString Token;
    int profileId = 0;
    int CountEnter = 0;
    QString DeviceId;
    QString email;
    QString displayName;
    int imageUrl = 0; ///< The index of the built-in avatar.
    QString InviteCode;
    int bottle = 0;
    QString familyName;
    int coin = 0;
    int diamond = 0;
    int CountMassage = 0; ///< Chat messages left.
    int Level = 0;
    int XP = 0;
    int TypeVip = 0;
    int TypeSpinner = 0;
    int TypeBooster = 0; ///< The running booster's length in hours.
    QString NotifUserId;
    QString Token_firebase;
    int VersionName = 0; ///< The version code last seen.
    bool Policy = false;
    bool TutorialNew = false; ///< The coach marks are done.
    bool MuteEmoji = false;
    bool MuteVoice = false;
    bool BlockRequest = false;
    bool EnterHamiChat = false;
    bool NotifChat = false; ///< Notices are switched off.
    bool Tutorial2048 = false;
    int palletKeyboard = 0;
    int Age_Year = 0;
    int Age_Month = 0;
    int Age_Day = 0;
    int Gender = 0;
    int Province = 0;
    int newCity = 0;
    int Job = 0;
    int Education = 0;
    int Relationship = 0;
    QString Info;
    int Count_100_massage = 0;
    bool CustomQuestions = false;
    bool Type2Questions = false;
    bool Type3Questions = false;
    bool Type4Questions = false;
    bool RemoveAds = false;
    bool purchase155coin = false;
    bool Emailcoin = false;
    bool Sticker = false;
    int Donate = 0; ///< The supporter tier.
    int Type_off_package = 0;
    int InventorySubmit = 0;
    int bestScoreAxeGame = 0;
    int ChatBackground = 0;
    int ChatSizefont = 0;
    QString ChatColorText;
    int ChatEffectProfile = 0;

    WIRE_RECORD(hasData, Token, profileId, CountEnter, DeviceId, email, displayName, imageUrl, InviteCode,
                bottle, familyName, coin, diamond, CountMassage, Level, XP, TypeVip, TypeSpinner, TypeBooster,
                NotifUserId, Token_firebase, VersionName, Policy, TutorialNew, MuteEmoji, MuteVoice,
                BlockRequest, EnterHamiChat, NotifChat, Tutorial2048, palletKeyboard, Age_Year, Age_Month,
                Age_Day, Gender, Province, newCity, Job, Education, Relationship, Info, Count_100_massage,
                CustomQuestions, Type2Questions, Type3Questions, Type4Questions, RemoveAds, purchase155coin,
                Emailcoin, Sticker, Donate, Type_off_package, InventorySubmit, bestScoreAxeGame,
                ChatBackground, ChatSizefont, ChatColorText, ChatEffectProfile)
};

} // namespace core

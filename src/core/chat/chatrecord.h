#pragma once

#include "platform/json.h"

namespace core {

/// What a message in a room carries, and a notice too. Names and order are a contract between games.
struct Chat {
    QString id;
    bool admin = false;
    bool custommsg = false;
    bool love = false;
    int profileId = 0; ///< The sender; in a kick or a notice, the player who is meant.
    QString displayName;
    int imageUrl = 0; ///< The index of the built-in avatar.
    int hami = 0;     ///< The supporter tier; in a notice, its kind.
    int vip = 0;
    int sticker = 0; ///< Counted from 1.
    int matVip = 0;  ///< The avatar frame's effect.
    QString massage;
    QString massageTime;
    QString UserReply;
    QString MassageReply;
    QString pic;

    WIRE_RECORD(id, admin, custommsg, love, profileId, displayName, imageUrl, hami, vip, sticker, matVip,
                massage, massageTime, UserReply, MassageReply, pic)
};

} // namespace core

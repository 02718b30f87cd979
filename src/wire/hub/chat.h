#pragma once

#include "wire/record.h"

namespace wire::hub {

/// What a message in a room carries, and a notice too. Names and order are a contract between games, and the
/// hub reads and rewrites records with this same table. The game's text is a QString, the server's UTF-8.
template <typename Text>
struct ChatRecord {
    Text id;
    bool admin = false;
    bool custommsg = false;
    bool love = false;
    int profileId = 0; ///< The sender; in a kick or a notice, the player who is meant.
    Text displayName;
    int imageUrl = 0; ///< The index of the built-in avatar.
    int hami = 0;     ///< The supporter tier; in a notice, its kind.
    int vip = 0;
    int sticker = 0; ///< Counted from 1.
    int matVip = 0;  ///< The avatar frame's effect.
    Text massage;
    Text massageTime;
    Text UserReply;    ///< Whom a reply quotes; the one a love heart is for.
    Text MassageReply; ///< What a reply quotes: `quoteOf` the quoted row's text.
    Text pic;

    WIRE_RECORD(id, admin, custommsg, love, profileId, displayName, imageUrl, hami, vip, sticker, matVip,
                massage, massageTime, UserReply, MassageReply, pic)
};

/// What a reply carries of the row that it quotes: that row's text as it came, cut far beyond what a quote
/// shows, so that the reply fits in an envelope and the hub can tell it from words that were never written.
std::string quoteOf(std::string_view massage);

/// One row's author and what a reply quotes of it, in a form that is short to keep.
std::string quoteKey(std::string_view displayName, std::string_view quote);

} // namespace wire::hub

#pragma once

#include "core/chat/chatrecord.h"

namespace chat {

/// The card with which a player joins a room.
struct ChatUserInfo {
    int ProfileId = 0;
    QString DisplayName;
    int Hami = 0;
    int AvatarId = 0;
    std::optional<QString> ImageUrl;
    bool EnterHamiChat = false; ///< Hides the player's entry banner.

    WIRE_RECORD(ProfileId, DisplayName, Hami, AvatarId, ImageUrl, EnterHamiChat)
};

/// The truth-or-dare card of a private room.
struct GameLogic {
    QString displayName;
    QString question;

    WIRE_RECORD(displayName, question)
};

/// A relayed envelope as it was read. Its parts are independent of each other.
struct Envelope {
    std::optional<core::Chat> record; ///< Its id is the envelope's.
    bool hasMassage = false;          ///< The record has a text, if only an empty one.
    std::optional<int> emoji;
    bool block = false;
    bool removechat = false;
    std::optional<QString> DeleteIdchat;
    std::optional<GameLogic> game;
};

/// Nothing for a text that is no envelope.
std::optional<Envelope> readEnvelope(std::string_view text);

/// How many rows the board of that room holds.
int boardRowsOf(const QString &roomName);

/// The rows to show for a room's kept envelopes, oldest first: at most one more than the board holds.
QList<core::Chat> readHistory(const wire::Json &entries, int boardRows);

} // namespace chat

/*
 * Defines the JSON records exchanged with the matchmaking hub. Those for sending are plain, while
 * Sender and MyData, which are read, derive from CaseBlind to fit keys that withLowerCaseKeys has
 * lowered.
 */
#pragma once

#include "platform/json.h"

namespace chat {

inline constexpr int matchGameId = 13;

struct MatchmakingInitial {
    int ProfileID = 0;
    QString ProfileName;
    int AvatarID = 0;
    int GameID = matchGameId;
    int LevelID = 0;
    int Capacity = 2;
    int MatchmakingTimeout = 5;
    int RoomTimeOut = 300;

    WIRE_RECORD(ProfileID, ProfileName, AvatarID, GameID, LevelID, Capacity, MatchmakingTimeout, RoomTimeOut)
};

struct MatchmakingRequest {
    int ProfileID = 0;
    QString ProfileName;
    int AvatarID = 0;
    int GameID = matchGameId;
    int LevelID = 0;

    WIRE_RECORD(ProfileID, ProfileName, AvatarID, GameID, LevelID)
};

struct DataGame {
    int indexGame = 0;
    QString massage;
    QString pic;

    WIRE_RECORD(indexGame, massage, pic)
};

/// A record that is read from JSON whose keys were put in lower case.
struct CaseBlind {
    // Must fold names just as withLowerCaseKeys folds the keys, or they would not meet:
    // ConnectionId is looked up as connectionid.
    static std::string jsonKey(const std::string &name) { return wire::asciiLower(name); }
};

struct Sender : CaseBlind {
    QString ConnectionId;
    // Text here, though the records for sending hold it as a number.
    QString ProfileID;
    int GameID = 0;
    int LevelID = 0;
    bool IsLeader = false;
    QString JoinTime;
    QString ProfileName;
    int AvatarID = 0;

    WIRE_RECORD(ConnectionId, ProfileID, GameID, LevelID, IsLeader, JoinTime, ProfileName, AvatarID)
};

struct MyData : CaseBlind {
    // The type is qualified because the member takes the same name.
    chat::Sender Sender;
    QString Text;
    QString Timestamp;

    WIRE_RECORD(Sender, Text, Timestamp)
};

} // namespace chat

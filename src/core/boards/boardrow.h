#pragma once

#include "core/ports/profilecards.h"
#include "core/ports/scores.h"

#include <QQmlEngine>

namespace core {

class ChatFilter;

struct LeaderboardPlayer {
    int tblProfile_ID = 0;
    QString tblProfile_UserName;
    int totalScore = 0;
    int tblProfile_Level = 0;
    int tblProfile_AvatarID = 0;
    QString tblProfile_Pic;
    QString tblProfile_ReferralCode;
    WIRE_RECORD(tblProfile_ID, tblProfile_UserName, totalScore, tblProfile_Level, tblProfile_AvatarID,
                tblProfile_Pic, tblProfile_ReferralCode)
};

struct LeaderboardReply {
    int myRank = 0; ///< 0 for a player who is not on the board.
    int myScore = 0;
    QList<LeaderboardPlayer> topPlayers;
    WIRE_RECORD(myRank, myScore, topPlayers)
};

/// A player's or a clan's place on a board, as Podium and BoardList show it.
struct BoardRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(bool clan MEMBER clan)
    Q_PROPERTY(bool own MEMBER own)

public:
    int rank = 0;
    QString name;
    int level = 0;
    int score = 0;
    int avatar = 0; ///< Of a clan, its pet.
    QString photo;
    bool clan = false;
    bool own = false;
    FreindRequest card; ///< What a tap on a player opens.
};

/// To be sent with Get, and answered with a LeaderboardReply. `date` is "yyyy-MM-dd".
Request readLeaderboard(GameId game, const QString &date, int profileId, int count);

/// Ranked from 1, with the row of `ownId` marked. Another game may have set a name without the filter, so
/// the names come masked.
QList<BoardRow> boardRows(const QList<LeaderboardPlayer> &players, int ownId, const ChatFilter &filter);

} // namespace core

#pragma once

#include "core/boards/boardrow.h"
#include "menu/menucanvastransition.h"

namespace tournaments {

/// One board to be read.
struct BoardQuery {
    menu::Board board = menu::Board::Likes;
    QString date;       ///< "yyyy-MM-dd"
    int clanPeriod = 0; ///< Daily, weekly or monthly.
};

struct OwnPlace {
    int rank = 0;
    int totalScore = 0;
    WIRE_RECORD(rank, totalScore)
};

struct Standings {
    QList<core::BoardRow> rows;
    std::optional<OwnPlace> own;
};

/// The game whose scores a board ranks. Likes and inventories are no game's.
std::optional<core::GameId> gameOf(menu::Board board);

/// To be sent with Get.
core::Request boardRequest(const BoardQuery &query, int profileId, int appId);

/// Nothing when the reply holds no list of rows, as a broken server or a page in its way answers.
std::optional<Standings> standingsOf(menu::Board board, const core::Reply &reply, int profileId,
                                     const core::ChatFilter &filter);

} // namespace tournaments

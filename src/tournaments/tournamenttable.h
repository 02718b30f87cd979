#pragma once

#include "platform/content.h"
#include "tournaments/level/levelgame.h"

namespace tournaments {

struct EntryLevel {
    QList<int> ID;
    QList<int> count;
    WIRE_RECORD(ID, count)

    std::vector<Target> targets() const
    {
        std::vector<Target> all;
        for (int i = 0; i < ID.size(); ++i)
            all.push_back({ID[i], count.value(i)});
        return all;
    }
};

struct EntryTournoment {
    static constexpr int levelCount = 5;

    int Day = 0;
    int Plus = 0;
    int P1_plus = 0;
    int P2_plus = 0;
    int P3_plus = 0;
    QList<EntryLevel> Level;
    WIRE_RECORD(Day, Plus, P1_plus, P2_plus, P3_plus, Level)

    QList<int> podiumPrizes() const { return {P1_plus, P2_plus, P3_plus}; }
};

struct TournamentTable {
    QList<int> percent_convert;      ///< The bottles of each collectible kind that make one coin or plus.
    QList<EntryTournoment> Listdata; ///< One for each day of the month, in order.
    WIRE_RECORD(percent_convert, Listdata)

    static TournamentTable load() { return platform::loadContent<TournamentTable>("tables/tournament.json"); }

    const EntryTournoment &entry(int day) const { return platform::entryAt(Listdata, day - 1); }
};

} // namespace tournaments

#pragma once

#include "wire/capped.h"

#include <algorithm>
#include <utility>

namespace tournaments::axe {

/// The counters of one round of the axe game.
struct AxeRound {
    static constexpr int axes = 3;

    double MaxTime = 60;
    double TimeCounter = 60;
    int Score = 0;
    int Coin = 0;
    int Plus = 0;
    int AxeCounter = axes;
    /// Scoring hits since the last wall or danger hit.
    int comboCounter = 0;
    /// No round runs.
    bool checkLoose = true;

    void restdata() { *this = {.MaxTime = MaxTime, .TimeCounter = MaxTime}; }

    /// After three scoring hits in a row, each axe thrown is a rage axe.
    bool isRage() const { return comboCounter > 2; }

    void AddScore(int points)
    {
        Score = wire::cappedSum(Score, points);
        ++comboCounter;
    }
    void AddTime(double seconds) { TimeCounter = std::min(TimeCounter + seconds, MaxTime); }
    void ReduceTime(double seconds)
    {
        comboCounter = 0;
        TimeCounter -= seconds;
    }
    void AddAxe() { AxeCounter = std::min(AxeCounter + 1, axes); }

    /// Whether that was the last axe.
    bool ReduceAxe()
    {
        --AxeCounter;
        comboCounter = 0;
        return AxeCounter <= 0;
    }

    /// Whether the time ran out.
    bool UpdateTimer(double seconds)
    {
        TimeCounter -= seconds;
        return TimeCounter < 0;
    }

    /// Ends the round, once.
    bool OnLoose() { return !std::exchange(checkLoose, true); }
};

} // namespace tournaments::axe

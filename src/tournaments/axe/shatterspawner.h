#pragma once

#include "tournaments/axe/shattertable.h"

#include <optional>

namespace platform {
class Random;
}

namespace tournaments::axe {

struct AxeRound;

/// Which target comes next, how fast and on which path: one a second while it runs.
class ShatterSpawner
{
public:
    static constexpr double interval = 1;
    static constexpr double slowest = 5;
    static constexpr double fastest = 3;
    static constexpr int maxDraws = 50;

    ShatterSpawner(const QList<ShatterData> &shatters, platform::Random &random);

    /// Stops, and puts back the path chance and the travel times.
    void resetdata();
    void start();
    bool isRunning() const { return m_isRunning; }

    /// Whether a target is due now. The first one comes at once.
    bool tick(double seconds);

    /// A position in the kinds table.
    int GetShatter(const AxeRound &round);
    /// Each spawn of a kind makes that kind faster once the score is high enough.
    double travelTime(int kind, int score);
    bool GetRanomPath();
    void onScore(int score);

    int pathChance = 100;
    /// Spawns since a time or axe pickup last passed its count; kept across rounds.
    int axeSpawnCount = 0;

private:
    /// Nothing when no kind takes part.
    std::optional<int> drawOnce(const AxeRound &round);

    const QList<ShatterData> &m_shatters;
    platform::Random &m_random;
    std::vector<double> m_speed;
    bool m_isRunning = false;
    double m_untilNext = 0;
};

} // namespace tournaments::axe

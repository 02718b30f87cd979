/*
 * Times the spawns, draws a kind for each by weighted chance and shortens travel times as the
 * score grows. tick tells when a target is due, GetShatter draws through drawOnce and holds back
 * time and axe pickups, and onScore sets the threshold that GetRanomPath draws against. tick does
 * nothing until start has run. The owner has to raise axeSpawnCount, because the code here only
 * reads and clears it.
 */
#include "tournaments/axe/shatterspawner.h"

#include "platform/random.h"
#include "tournaments/axe/axeround.h"

#include <cmath>

namespace tournaments::axe {

namespace {

constexpr int maxGrowthSteps = 40;
constexpr double timeChance = 20;
constexpr double axeChance = 15;
constexpr int spawnsBetweenTimes = 8;
constexpr int spawnsBetweenAxes = 10;
constexpr int pointsPerSpeedStep = 300;
constexpr int pathPeriod = 50;

} // namespace

ShatterSpawner::ShatterSpawner(const QList<ShatterData> &shatters, platform::Random &random)
    : m_shatters(shatters), m_random(random), m_speed(shatters.size(), slowest)
{
}

void ShatterSpawner::resetdata()
{
    pathChance = 100;
    m_isRunning = false;
    std::ranges::fill(m_speed, slowest);
}

void ShatterSpawner::start()
{
    if (std::exchange(m_isRunning, true))
        return;
    m_untilNext = 0;
}

bool ShatterSpawner::tick(double seconds)
{
    if (!m_isRunning)
        return false;
    m_untilNext -= seconds;
    // The margin absorbs rounding from many small steps. The overshoot stays in m_untilNext: a
    // tick of 2.5 s from 0 leaves -1.5, so the next tick is due at once.
    if (m_untilNext > 1e-9)
        return false;
    m_untilNext += interval;
    return true;
}

int ShatterSpawner::GetShatter(const AxeRound &round)
{
    // Only time and axe pickups are held back; a table that offers nothing else must not hang the game.
    for (int draw = 0; draw < maxDraws; ++draw) {
        const std::optional<int> kind = drawOnce(round);
        if (!kind)
            return 0;
        const int drawn = *kind;
        switch (m_shatters[drawn].kind()) {
        case ShatterType::time:
            if (axeSpawnCount < spawnsBetweenTimes)
                continue;
            // Both pickups share this counter, so passing here restarts the wait for the axe too,
            // even if the next check rejects the draw.
            axeSpawnCount = 0;
            // The growth term in drawOnce can give weight to a pickup whose base chance is 0, so
            // the need is tested again.
            if (round.TimeCounter / round.MaxTime > 0.5)
                continue;
            return drawn;
        case ShatterType::axe:
            if (axeSpawnCount < spawnsBetweenAxes)
                continue;
            axeSpawnCount = 0;
            if (round.AxeCounter == AxeRound::axes)
                continue;
            return drawn;
        default:
            return drawn;
        }
    }
    return 0;
}

std::optional<int> ShatterSpawner::drawOnce(const AxeRound &round)
{
    std::vector<double> weights;
    weights.reserve(m_shatters.size());
    double sum = 0;
    for (const ShatterData &shatter : m_shatters) {
        double chance = shatter.chance;
        if (shatter.kind() == ShatterType::time)
            chance = round.TimeCounter / round.MaxTime < 0.5 ? timeChance : 0;
        else if (shatter.kind() == ShatterType::axe)
            chance = round.AxeCounter == AxeRound::axes ? 0 : axeChance;
        const double steps = shatter.chanceGrowthScore == 0
                                 ? 0
                                 : std::clamp(std::trunc(round.Score / shatter.chanceGrowthScore), 0.0,
                                              double(maxGrowthSteps));
        const double weight = chance + shatter.chanceGrowthFactor * steps;
        weights.push_back(weight > 0 ? weight : 0);
        sum += weights.back();
    }

    const double r = m_random.value() * sum;
    double running = 0;
    for (int kind = 0; kind < int(weights.size()); ++kind) {
        // Without this skip, a draw of 0 would pick a leading kind of weight 0.
        if (weights[kind] <= 0)
            continue;
        running += weights[kind];
        if (running >= r)
            return kind;
    }
    return std::nullopt;
}

double ShatterSpawner::travelTime(int kind, int score)
{
    double &speed = m_speed.at(kind);
    // The division is between integers: at 299 nothing changes, at 300 each spawn takes one off,
    // so 5 becomes 4, then 3, and stays there.
    speed = std::clamp(speed - score / pointsPerSpeedStep, fastest, slowest);
    return speed;
}

bool ShatterSpawner::GetRanomPath()
{
    return m_random.range(0, 100) > pathChance;
}

void ShatterSpawner::onScore(int score)
{
    // A score of 130 gives 100 - 30 = 70, and 150 puts it back to 100, which no draw exceeds.
    if (pathChance > pathPeriod)
        pathChance = 100 - score % pathPeriod;
}

} // namespace tournaments::axe

/*
 * Keeps the shooter's lasting progress in the preferences: upgrade levels, coins, best score and
 * stock. Levels and stock are read from there at each call, while coins and scores are also held
 * in memory. Coins are written at every change, but a new best score waits for flush, which Reset
 * and the destructor call too, so the preferences must outlive the score manager.
 */
#include "minigames/shooter/progress.h"
#include "wire/capped.h"

#include "platform/device/preferences.h"

#include <QLoggingCategory>

#include <limits>

namespace minigames {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.shooter", QtInfoMsg)

const QString SS_Level_PPK = "SS_LEVEL_KEY";
const QString BP_Level_PPK = "BP_LEVEL_KEY";
const QString PPK_COINS = "QUENLOFT_COINS";
const QString BESTSCORE = "BESTSCORE";
const QString missileKey = "MISSILE";
const QString bombKey = "BOMB";
const QString laserKey = "LASER";

constexpr float originalShootingWaitTime = 0.12f;
constexpr float minShootingWaitTime = 0.03f;
constexpr float originalBulletSpeed = 40;
constexpr float maxBulletSpeed = 80;

} // namespace

int DataController::Get_SS_Level() const
{
    return m_preferences.number(SS_Level_PPK, 1);
}

int DataController::Get_BP_Level() const
{
    return m_preferences.number(BP_Level_PPK, 1);
}

void DataController::Increase_SS_Level(int amount)
{
    m_preferences.setNumber(SS_Level_PPK, Get_SS_Level() + amount);
}

void DataController::Increase_BP_Level(int amount)
{
    m_preferences.setNumber(BP_Level_PPK, Get_BP_Level() + amount);
}

float DataController::GetShootingWaitTime() const
{
    // Stepped in single precision, so level 50 lands just below the minimum, as it always has.
    constexpr float step = (originalShootingWaitTime - minShootingWaitTime) / Max_SS_Level;
    float wait = originalShootingWaitTime;
    // Level 1 already takes one step of 0.0018 s, which gives about 0.1182 s between shots.
    for (int level = Get_SS_Level(); level > 0; --level)
        wait -= step;
    return wait;
}

float DataController::GetBulletSpeed() const
{
    constexpr float step = (maxBulletSpeed - originalBulletSpeed) / Max_BP_Level;
    float speed = originalBulletSpeed;
    // The first level counts here too: level 1 gives 40.8 and level 50 about 80.
    for (int level = Get_BP_Level(); level > 0; --level)
        speed += step;
    return speed;
}

qint64 upgradePrice(int level)
{
    qint64 price = 5;
    for (int step = 1; step < level; ++step) {
        // Checked before doubling, since signed overflow is undefined. Level 4 costs 40; level 61
        // is the last exact price, and from 62 on the result stays at the largest qint64.
        if (price > std::numeric_limits<qint64>::max() / 2)
            return std::numeric_limits<qint64>::max();
        price *= 2;
    }
    return price;
}

CoinManagerdrenvo::CoinManagerdrenvo(platform::Preferences &preferences, int initialCoins)
    : m_preferences(preferences), initialCoins(initialCoins)
{
    Reset();
}

void CoinManagerdrenvo::AddCoins(int amount)
{
    // RemoveCoins arrives here with a negated amount, so spending is stored at once too.
    currentCoins = wire::cappedSum(currentCoins, amount);
    m_preferences.setNumber(PPK_COINS, currentCoins);
}

void CoinManagerdrenvo::Reset()
{
    currentCoins = m_preferences.number(PPK_COINS, initialCoins);
}

ScoreManagerdrenvo::ScoreManagerdrenvo(platform::Preferences &preferences) : m_preferences(preferences)
{
    Reset();
}

ScoreManagerdrenvo::~ScoreManagerdrenvo()
{
    flush();
}

void ScoreManagerdrenvo::Reset()
{
    // Must come before the read below, or a best score still in memory would be replaced by the
    // older stored one.
    flush();
    Score = 0;
    BestScore = m_preferences.number(BESTSCORE);
    HasNewBestScore = false;
}

void ScoreManagerdrenvo::AddScore(int amount)
{
    Score = wire::cappedSum(Score, amount);
    qCDebug(log).noquote()
        << QString(R"({"type": "ACTION_SCORE", "payload": { "type": "inc", "score":%1}})").arg(Score);
    // Compared before UpdateHighScore raises BestScore to match. With a best of 100, reaching 100
    // leaves the flag false and 101 sets it.
    HasNewBestScore = Score > BestScore;
    if (HasNewBestScore)
        UpdateHighScore(Score);
}

void ScoreManagerdrenvo::UpdateHighScore(int score)
{
    if (score <= BestScore)
        return;
    BestScore = score;
    m_unsaved = true;
}

void ScoreManagerdrenvo::flush()
{
    // Clears the mark as it reads it, so a second flush writes nothing.
    if (std::exchange(m_unsaved, false))
        m_preferences.setNumber(BESTSCORE, BestScore);
}

ItemsManager::ItemsManager(platform::Preferences &preferences) : m_preferences(preferences)
{
    for (const QString &key : {missileKey, bombKey, laserKey}) {
        // Only a missing key is filled, so a stock used down to 0 stays 0 at the next start.
        if (!m_preferences.contains(key))
            m_preferences.setNumber(key, 1);
    }
}

int ItemsManager::Missiles() const
{
    return m_preferences.number(missileKey);
}

int ItemsManager::Bombs() const
{
    return m_preferences.number(bombKey);
}

int ItemsManager::Lasers() const
{
    return m_preferences.number(laserKey);
}

void ItemsManager::AddMissile(int amount)
{
    m_preferences.setNumber(missileKey, wire::cappedSum(Missiles(), amount));
}

void ItemsManager::AddBomb(int amount)
{
    m_preferences.setNumber(bombKey, wire::cappedSum(Bombs(), amount));
}

void ItemsManager::AddLaser(int amount)
{
    m_preferences.setNumber(laserKey, wire::cappedSum(Lasers(), amount));
}

} // namespace minigames

#pragma once

#include <QString>

namespace platform {
class Preferences;
}

namespace minigames {

/// The two upgrade levels, and what they make of the cannon.
class DataController
{
public:
    static constexpr int Max_SS_Level = 50;
    static constexpr int Max_BP_Level = 50;

    explicit DataController(platform::Preferences &preferences) : m_preferences(preferences) {}

    int Get_SS_Level() const;
    int Get_BP_Level() const;
    void Increase_SS_Level(int amount);
    void Increase_BP_Level(int amount);

    /// Seconds between two shots.
    float GetShootingWaitTime() const;
    /// World units a second.
    float GetBulletSpeed() const;

private:
    platform::Preferences &m_preferences;
};

/// The price of the step after `level`: it doubles from 5 at level 1, and is wide enough for level 50.
qint64 upgradePrice(int level);

/// The game's own purse, apart from the app's coins. It has no floor: spenders check first.
class CoinManagerdrenvo
{
public:
    explicit CoinManagerdrenvo(platform::Preferences &preferences, int initialCoins = 0);

    int Coins() const { return currentCoins; }
    void AddCoins(int amount);
    void RemoveCoins(int amount) { AddCoins(-amount); }
    void Reset();

private:
    platform::Preferences &m_preferences;
    int initialCoins;
    int currentCoins = 0;
};

/// The score of a run, and the best one, which is stored as soon as it is beaten.
class ScoreManagerdrenvo
{
public:
    explicit ScoreManagerdrenvo(platform::Preferences &preferences);
    ScoreManagerdrenvo(const ScoreManagerdrenvo &) = delete;
    ~ScoreManagerdrenvo();

    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int score);
    /// Writes a new best score that is still only in memory. A run beats it point by point, many times a
    /// second, which is too often for the disk.
    void flush();

    int Score = 0;
    int BestScore = 0;
    bool HasNewBestScore = false;

private:
    platform::Preferences &m_preferences;
    bool m_unsaved = false;
};

/// The missiles, bombs and lasers in stock. A first start gives one of each.
class ItemsManager
{
public:
    explicit ItemsManager(platform::Preferences &preferences);

    int Missiles() const;
    int Bombs() const;
    int Lasers() const;
    void AddMissile(int amount);
    void AddBomb(int amount);
    void AddLaser(int amount);

private:
    platform::Preferences &m_preferences;
};

} // namespace minigames

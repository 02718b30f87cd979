#pragma once

#include "tournaments/axe/axeround.h"
#include "tournaments/axe/shatterpath.h"
#include "tournaments/axe/shatterspawner.h"

namespace tournaments::axe {

/// A target crossing the field.
struct Shatter {
    int key = 0;
    int kind = 0; ///< In the kinds table.
    int look = 0;
    ShatterPath path;
    bool wavy = false;
    double travelTime = ShatterSpawner::slowest;
    double elapsed = 0;
    Point position;
    double health = 0;
    bool hurt = false;
    /// Broken into pieces by a hit: it rides on, but can no longer be hit.
    bool burst = false;
    bool iconShown = true;
};

/// A thrown axe. It flies into the field from the tapped point and meets what is at that point.
struct Axe {
    enum class State { Flying, Hanging, Stuck, Falling };

    int key = 0;
    Point click;
    double depth = 0;
    double scale = 8;
    double tilt = 0; ///< About its own horizontal axis, in degrees.
    bool hit = false;
    bool rage = false;
    int hitPoint = 1;
    State state = State::Flying;
    int stuckIn = 0; ///< The key of the target it rides on.
    Point offset;    ///< From that target's centre.
    Point position;
    double fallSpeed = 0;
    double removeIn = -1; ///< Seconds; never while negative.
    bool blade = true;    ///< Whether it can still touch anything.
    bool wallChecked = false;
    bool gone = false;
    std::vector<int> touching; ///< Targets it was inside of at the last step.
};

/// A piece of a target that a hit broke.
struct Piece {
    int key = 0;
    int corner = 0;
    bool danger = false;
    Point position;
    Point velocity;
    double depth = 0;
    double depthSpeed = 0;
    double turn = 0;
    double turnSpeed = 0;
    double age = 0;
};

struct AxeEvent {
    enum Type { Sound, Effect, Scored, Picked, MouseCaught, Lost };

    Type type = Sound;
    QString name; ///< Of the sound, the effect or the picked icon.
    Point at;
    int points = 0;
};

/// The axe game's field: targets, axes and the pieces of what they hit, moved in fixed steps.
class AxeGame
{
public:
    static constexpr double fieldWidth = 7.8;
    static constexpr double moveSpeed = 5;
    static constexpr double rotSpeed = 540;
    static constexpr double scaleSpeed = 7;
    static constexpr double flyingScale = 0.9;
    static constexpr double targetOffset = 1;
    static constexpr double axeOffset = 0.6;
    static constexpr double targetDepth = 3;
    static constexpr double targetHalfDepth = 1.1;
    static constexpr double wallDepth = 4.5;
    static constexpr double bladeRadius = 0.15;
    static constexpr double gravity = 9.81;
    static constexpr double pieceLife = 5;
    static constexpr double droppedAxeLife = 3;
    static constexpr double topNoThrow = 0.25;

    AxeGame(const AxeTable &table, platform::Random &random);

    AxeRound round;
    ShatterSpawner spawner;

    void setFieldHeight(double height) { m_fieldHeight = height; }
    double fieldHeight() const { return m_fieldHeight; }

    /// A tap, handled at the next step while a round runs.
    void throwAt(Point point) { m_taps.push_back(point); }
    /// Starts a round that was reset.
    void start();
    /// One step of `seconds`. While `counting` is false, something covers the game: nothing is thrown and the
    /// round's time stands still.
    void step(double seconds, bool counting = true);
    /// Takes every axe and target off the field.
    void clear();

    std::vector<AxeEvent> takeEvents() { return std::exchange(m_events, {}); }

    const std::vector<Shatter> &shatters() const { return m_shatters; }
    const std::vector<Axe> &axes() const { return m_axes; }
    const std::vector<Piece> &pieces() const { return m_pieces; }
    const ShatterData &kindOf(const Shatter &shatter) const { return m_table.shatters.at(shatter.kind); }

    /// Puts a target on the field; the spawner does this once a second.
    Shatter &spawn(int kind, Point from, Point to, bool wavy, double travelTime);

private:
    void throwAxe(Point point);
    void spawnNext();
    void moveShatters(double seconds);
    /// False when the round ended on the way.
    bool moveAxes(double seconds);
    void movePieces(double seconds);
    bool touch(Axe &axe);
    void onTrigger(Axe &axe, Shatter &shatter);
    void onWood(Axe &axe, Shatter &shatter);
    bool onWall(Axe &axe);
    void burst(Shatter &shatter);
    void addScore(int points, Point at);
    void endRound();
    void removeShatter(int key);
    Shatter *shatterWith(int key);
    void event(AxeEvent::Type type, QString name, Point at = {}, int points = 0);
    QString drawnSound(const char *kind);

    const AxeTable &m_table;
    platform::Random &m_random;
    double m_fieldHeight = 14;
    int m_nextKey = 1;
    std::vector<Point> m_taps;
    std::vector<Shatter> m_shatters;
    std::vector<Axe> m_axes;
    std::vector<Piece> m_pieces;
    std::vector<AxeEvent> m_events;
};

} // namespace tournaments::axe

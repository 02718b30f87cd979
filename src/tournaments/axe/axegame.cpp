/*
 * Simulates a round of axe throwing, one step() at a time. A step throws an axe for each accepted
 * tap, runs the clock, spawns and moves the shatters, then moves the axes and the flying pieces;
 * shatters move first, so axes are tested against their new positions. Axes refer to shatters by
 * key, not by pointer, because shatters leave the list while axes still name them. Sounds, effects
 * and scores are queued as events. Running out of time or axes leads to endRound(), which empties
 * the field.
 */
#include "tournaments/axe/axegame.h"
#include "wire/capped.h"

#include "platform/random.h"

#include <cmath>

namespace tournaments::axe {

namespace {

constexpr double stuckTilt = 25;
constexpr double fromSide = 1.2;
constexpr double bossPoints = 100;
constexpr double timeBonus = 10;
constexpr double dangerCost = 20;
constexpr int rageHitPoint = 5;
constexpr int lookVariants = 3;
constexpr double minWave = 1;
constexpr double maxWave = 3;

// A push given for one physics step of 20 ms, as a change of speed.
constexpr double pushStep = 0.02;
// With pushStep the upward force becomes a speed of 8 to 10, and the explosion's 200 to 250 one of
// 4 to 5 before the falloff.
constexpr double shatterUpForce[] = {400, 500};
constexpr double shatterFrontForce[] = {200, 300};
constexpr double explosionForce[] = {200, 250};
constexpr double explosionRadius = 50;
constexpr double torque[] = {30, 70};
/// Pieces come towards the player slowly, or they would fill the screen.
constexpr double frontPerForce = 1.0 / 400;
constexpr double degreesPerTorque = 6;
constexpr double pieceSpread = 0.35;

// These tags get the Picked event and lose their icon when hit.
bool isPickup(const QString &tag)
{
    return tag == "AxeShatter" || tag == "CoinShatter" || tag == "Timer" || tag == "PlusShatter";
}

} // namespace

AxeGame::AxeGame(const AxeTable &table, platform::Random &random)
    : round{.MaxTime = table.MaxTime, .TimeCounter = table.MaxTime},
      spawner(table.shatters, random),
      m_table(table),
      m_random(random)
{
}

void AxeGame::start()
{
    spawner.start();
    round.checkLoose = false;
}

void AxeGame::step(double seconds, bool counting)
{
    // Taken out even when the round is not counting, so that taps made meanwhile are dropped and
    // not thrown later.
    const std::vector<Point> taps = std::exchange(m_taps, {});
    if (!round.checkLoose && counting) {
        for (const Point tap : taps) {
            // y grows downwards, so this ignores taps in the top strip of the field.
            if (tap.y >= topNoThrow * m_fieldHeight)
                throwAxe(tap);
        }
        if (round.UpdateTimer(seconds))
            endRound();
    }

    // Outside the check above: shatters go on coming and moving while the clock is held.
    if (spawner.tick(seconds))
        spawnNext();
    moveShatters(seconds);
    // False means that the round ended on the way, so the rest of the step is skipped.
    if (moveAxes(seconds))
        movePieces(seconds);
}

void AxeGame::throwAxe(Point point)
{
    Axe &axe = m_axes.emplace_back();
    // Axes, shatters and pieces draw from one counter, so no two of them share a key.
    axe.key = m_nextKey++;
    axe.click = point;
    axe.position = point + Point{0, axeOffset};
    if (round.isRage()) {
        axe.rage = true;
        axe.hitPoint = rageHitPoint;
    }
    event(AxeEvent::Sound, "axe_throw");
}

void AxeGame::spawnNext()
{
    const bool fromLeft = m_random.range(0, 2) == 1;
    const auto side = [&](bool left) {
        // Drawn separately for each side, so a path may slant. Without lanes both ends lie at half
        // the height.
        const double lane = m_table.lanes.isEmpty() ? 0.5 : m_random.pick(m_table.lanes);
        return Point{left ? -fromSide : fieldWidth + fromSide, lane * m_fieldHeight};
    };
    const Point from = side(fromLeft);
    const Point to = side(!fromLeft);
    const int kind = spawner.GetShatter(round);
    const double travelTime = spawner.travelTime(kind, round.Score);
    ++spawner.axeSpawnCount;
    spawn(kind, from, to, spawner.GetRanomPath(), travelTime);
}

Shatter &AxeGame::spawn(int kind, Point from, Point to, bool wavy, double travelTime)
{
    const ShatterData &data = platform::entryAt(m_table.shatters, kind);
    Shatter &shatter = m_shatters.emplace_back();
    shatter.key = m_nextKey++;
    // Worked out from the entry that entryAt returned, so the stored kind matches the data in use
    // even if another index was asked for.
    shatter.kind = int(&data - m_table.shatters.data());
    // With two looks a draw of 2 becomes 1; with no looks the result is -1.
    shatter.look = std::min(m_random.range(0, lookVariants), int(data.looks.size()) - 1);
    shatter.health = data.health;
    shatter.wavy = wavy;
    shatter.travelTime = travelTime;
    shatter.position = from;

    const double rise = m_random.between(minWave, maxWave);
    const Point middle = (from + to) * 0.5;
    // The two middle points are shifted up and down by the same rise. From height 4 to 6 with a
    // rise of 2, the heights are 4, 3, 7 and 6.
    shatter.path = wavy ? ShatterPath({from, middle - Point{0, rise}, middle + Point{0, rise}, to})
                        : ShatterPath({from, to});
    return shatter;
}

void AxeGame::moveShatters(double seconds)
{
    // Keys are collected first, because removeShatter erases from the list that this loop walks.
    std::vector<int> ended;
    for (Shatter &shatter : m_shatters) {
        shatter.elapsed += seconds;
        shatter.position = shatter.path.at(shatter.elapsed / shatter.travelTime);
        if (shatter.elapsed >= shatter.travelTime)
            ended.push_back(shatter.key);
    }
    for (const int key : ended)
        removeShatter(key);
    std::erase_if(m_axes, [](const Axe &axe) { return axe.gone; });
}

bool AxeGame::moveAxes(double seconds)
{
    // Nothing is added to or taken from the list on the way, unless the round ends.
    for (Axe &axe : m_axes) {
        switch (axe.state) {
        case Axe::State::Flying:
            axe.depth += moveSpeed * seconds;
            // The clamp keeps a long step from carrying the axe past the tapped point.
            axe.position =
                axe.position + (axe.click - axe.position) * std::clamp(seconds * scaleSpeed, 0.0, 1.0);
            [[fallthrough]];
        case Axe::State::Hanging:
            // A hanging axe keeps spinning while its hit is unset, which is how a boss that
            // survives leaves it.
            if (!axe.hit) {
                axe.tilt = std::fmod(axe.tilt + rotSpeed * seconds, 360);
                axe.scale += (flyingScale - axe.scale) * std::clamp(seconds * scaleSpeed, 0.0, 1.0);
            }
            break;
        case Axe::State::Stuck:
            if (const Shatter *shatter = shatterWith(axe.stuckIn))
                axe.position = shatter->position + axe.offset;
            break;
        case Axe::State::Falling:
            axe.fallSpeed += gravity * seconds;
            axe.position.y += axe.fallSpeed * seconds;
            axe.tilt += rotSpeed / 4 * seconds;
            break;
        }
        // A negative removeIn means that no countdown is running.
        if (axe.removeIn >= 0) {
            axe.removeIn -= seconds;
            axe.gone = axe.gone || axe.removeIn <= 0;
        }
        // When touch() returns false the round has ended and the axes may be cleared, so neither
        // this axe nor the loop may be used again.
        if (axe.blade && !axe.gone && !touch(axe))
            return false;
    }
    std::erase_if(m_axes, [](const Axe &axe) { return axe.gone; });
    return true;
}

bool AxeGame::touch(Axe &axe)
{
    std::vector<int> touching;
    for (const Shatter &shatter : m_shatters) {
        // Measured from the tapped point, not from where the axe is drawn, and only while the axe
        // is within the depth of the targets.
        if (!shatter.burst && std::abs(axe.depth - targetDepth) <= targetHalfDepth &&
            distance(axe.click, shatter.position) <= kindOf(shatter).radius + bladeRadius)
            touching.push_back(shatter.key);
    }
    const std::vector<int> before = std::exchange(axe.touching, touching);
    for (const int key : touching) {
        // A contact counts once, when it begins.
        if (std::ranges::find(before, key) != before.end())
            continue;
        Shatter *shatter = shatterWith(key);
        // An earlier contact in this loop may have stuck the axe or removed a shatter, so both are
        // looked at again for each key.
        if (!axe.blade || !shatter)
            break;
        onTrigger(axe, *shatter);
    }
    // Tested after the shatters, so that an axe that has just struck something does not count as a
    // miss.
    if (axe.blade && !axe.wallChecked && axe.depth >= wallDepth)
        return onWall(axe);
    return true;
}

void AxeGame::onTrigger(Axe &axe, Shatter &shatter)
{
    const ShatterData &data = kindOf(shatter);
    axe.state = Axe::State::Hanging;
    axe.position = axe.click;
    axe.depth = targetDepth - targetOffset;
    axe.tilt = stuckTilt;

    if (data.tag == "Wood" && !axe.hit) {
        return onWood(axe, shatter);
    }
    axe.hit = true;
    axe.scale = 1;
    if (data.tag == "Danger") {
        round.ReduceTime(dangerCost);
        event(AxeEvent::Sound, drawnSound("danger"));
    } else if (data.tag == "Boss") {
        event(AxeEvent::Sound, drawnSound("target"));
        shatter.health -= data.damage;
        shatter.hurt = true;
        // A boss with health 3 and damage 1 survives two hits. The axe then stays live, and the
        // third hit scores and bursts the boss.
        if (shatter.health > 0) {
            axe.hit = false;
            return;
        }
        addScore(bossPoints, shatter.position);
    } else if (data.tag == "AxeShatter") {
        round.AddAxe();
    } else if (data.tag == "Target") {
        addScore(axe.hitPoint, shatter.position);
    } else if (data.tag == "CoinShatter") {
        round.Coin = wire::cappedSum(round.Coin, 1);
    } else if (data.tag == "Timer") {
        round.AddTime(timeBonus);
    } else if (data.tag == "PlusShatter") {
        ++round.Plus;
    }
    if (data.tag == "CoinShatter")
        event(AxeEvent::Sound, "axe_coin");
    else if (data.tag == "Target" || isPickup(data.tag))
        event(AxeEvent::Sound, drawnSound("target"));
    if (isPickup(data.tag)) {
        shatter.iconShown = false;
        event(AxeEvent::Picked, data.icon, shatter.position);
    }

    // A burst shatter stays in the list until its path ends. It can't be hit again, but the stuck
    // axe follows it by the offset and goes when it is removed.
    burst(shatter);
    axe.state = Axe::State::Stuck;
    axe.stuckIn = shatter.key;
    axe.offset = axe.click - shatter.position;
    axe.blade = false;
    event(AxeEvent::Effect, "target", axe.click);
}

void AxeGame::onWood(Axe &axe, Shatter &shatter)
{
    axe.hit = true;
    event(AxeEvent::Effect, "wood", axe.click);
    event(AxeEvent::Sound, drawnSound("wood"));
    if (kindOf(shatter).mouse) {
        event(AxeEvent::Effect, "mouse", axe.click);
        event(AxeEvent::Sound, "axe_mouse");
        event(AxeEvent::MouseCaught, {}, axe.click);
    }
    // The axe that is left would go on catching whatever passes; it goes with its body.
    axe.removeIn = droppedAxeLife;
    // Must come last: the shatter reference is dead afterwards, which is also why onTrigger
    // returns straight after this call.
    removeShatter(shatter.key);
}

bool AxeGame::onWall(Axe &axe)
{
    axe.wallChecked = true;
    axe.blade = false;
    // An axe that has hit something costs nothing at the wall.
    if (axe.hit)
        return true;
    axe.hit = true;
    axe.state = Axe::State::Falling;
    axe.removeIn = droppedAxeLife;
    event(AxeEvent::Effect, "wall", axe.click);
    event(AxeEvent::Sound, drawnSound("wall"));
    // The effect and the sound are queued before this, because ending the round may destroy the
    // axe.
    if (round.ReduceAxe()) {
        endRound();
        return false;
    }
    return true;
}

void AxeGame::burst(Shatter &shatter)
{
    const bool danger = kindOf(shatter).danger;
    shatter.burst = true;
    const Point corners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        Piece &piece = m_pieces.emplace_back();
        piece.key = m_nextKey++;
        piece.corner = corner;
        piece.danger = danger;
        piece.position = shatter.position;
        piece.depth = targetDepth;
        const Point outwards = corners[corner] * (1 / std::sqrt(2.0));
        const double falloff = 1 - pieceSpread / explosionRadius;
        const double up = m_random.between(shatterUpForce[0], shatterUpForce[1]) * pushStep;
        const double burstSpeed = m_random.between(explosionForce[0], explosionForce[1]) * pushStep * falloff;
        // The upward push is added to the outward one. With up 9 and burstSpeed 4, a right upper
        // piece starts at about (2.83, -11.83) and a right lower one at (2.83, -6.17).
        piece.velocity = outwards * burstSpeed - Point{0, up};
        // Negative, because depth grows away from the player.
        piece.depthSpeed = -m_random.between(shatterFrontForce[0], shatterFrontForce[1]) * frontPerForce;
        piece.turnSpeed = m_random.between(torque[0], torque[1]) * degreesPerTorque;
    }
}

void AxeGame::movePieces(double seconds)
{
    for (Piece &piece : m_pieces) {
        piece.age += seconds;
        piece.velocity.y += gravity * seconds;
        piece.position = piece.position + piece.velocity * seconds;
        piece.depth += piece.depthSpeed * seconds;
        piece.turn += piece.turnSpeed * seconds;
    }
    std::erase_if(m_pieces, [](const Piece &piece) { return piece.age >= pieceLife; });
}

void AxeGame::addScore(int points, Point at)
{
    round.AddScore(points);
    // After AddScore, so that the spawner sees the new total. The event carries the points passed
    // in.
    spawner.onScore(round.Score);
    event(AxeEvent::Scored, {}, at, points);
}

void AxeGame::endRound()
{
    if (!round.OnLoose())
        return;
    clear();
    event(AxeEvent::Lost, {});
}

void AxeGame::clear()
{
    // m_events is left alone, so events queued earlier in the step are kept and Lost follows them.
    m_shatters.clear();
    m_axes.clear();
    m_pieces.clear();
    m_taps.clear();
}

void AxeGame::removeShatter(int key)
{
    std::erase_if(m_shatters, [key](const Shatter &shatter) { return shatter.key == key; });
    // Axes are marked, not erased, because this can run inside the loop of moveAxes. The erasing
    // comes at the end of moveShatters and moveAxes.
    for (Axe &axe : m_axes)
        axe.gone = axe.gone || (axe.state == Axe::State::Stuck && axe.stuckIn == key);
}

Shatter *AxeGame::shatterWith(int key)
{
    const auto found = std::ranges::find(m_shatters, key, &Shatter::key);
    return found == m_shatters.end() ? nullptr : &*found;
}

void AxeGame::event(AxeEvent::Type type, QString name, Point at, int points)
{
    m_events.push_back({type, std::move(name), at, points});
}

QString AxeGame::drawnSound(const char *kind)
{
    // Draws from the same m_random as spawnNext, so adding or dropping a sound shifts the draws
    // that follow.
    return QStringLiteral("axe_%1_%2").arg(kind).arg(m_random.range(0, 3));
}

} // namespace tournaments::axe

/*
 * Simulates the shooting field one fixed frame at a time: balls and items fall, the cannon is
 * dragged and fires, and hits, pickups and the end of the run follow from their positions.
 * PrepareGame and then PlayingGame set up a run, step drives it, and a ball that passes the bottom
 * leads to GameOver. Balls, bullets, items and effects live in pools whose members are switched
 * off rather than removed. m_state is the shared switch that ends spawning, speeding up and
 * dragging. Score, coins and stocks are kept by the managers passed in.
 */
#include "minigames/shooter/field.h"

#include "minigames/shooter/progress.h"
#include "platform/random.h"

namespace minigames {

namespace {

constexpr float dt = GameManagerdrenvo::frameTime;
constexpr float coinFlightSeconds = 1;
constexpr float coinSpin = 350;
constexpr float bombSpin = 150;
constexpr float viewMargin = 0.1f;

// Does not switch the member on: the caller must set active before asking again, or it gets the
// same one twice. A reused member still has the fields of its last use. The pool must not move its
// members as it grows, because m_spawnBall and m_spawnCoin point into it across frames.
template <typename Pool, typename Matches>
auto &inactiveOf(Pool &pool, Matches matches)
{
    for (auto &member : pool) {
        if (!member.active && matches(member))
            return member;
    }
    return pool.emplace_back();
}

} // namespace

GameManagerdrenvo::GameManagerdrenvo(Managers managers, platform::Random &random, std::vector<Vec> outline,
                                     GameSettings settings)
    : m_managers(managers), m_random(random), m_settings(std::move(settings))
{
    m_player.outline = std::move(outline);
    m_player.position = m_settings.startPosition;
}

void GameManagerdrenvo::setState(GameState state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == GameState::Prepare) {
        m_player.playerState = PlayerState::Prepare;
        const float left = -m_settings.halfView.x;
        m_player.limitLeft = left + m_settings.cannonSize / 2;
        m_player.limitRight = std::abs(left) - m_settings.cannonSize / 2;
    } else if (state == GameState::Playing) {
        m_player.playerState = PlayerState::Living;
        m_player.gunCount = 1;
        m_player.gunTime = 0;
        m_player.fireWait = 0;
    }
    GameStateChanged(state);
}

void GameManagerdrenvo::PrepareGame()
{
    setState(GameState::Prepare);
    m_fallingSpeed = m_settings.originalBallFallingSpeed;
    m_shootingWait = m_managers.data.GetShootingWaitTime();
    m_bulletSpeed = m_managers.data.GetBulletSpeed();
    leftPoint = -m_settings.halfView.x + m_settings.ballRadius;
    rightPoint = m_settings.halfView.x - m_settings.ballRadius;
    // Starts things wholly above the view: with a half height of 10 and a radius of 1 this is
    // 11.5, so the ball's lower edge is at 10.5.
    yPos = m_settings.halfView.y + m_settings.ballRadius + 0.5f;
    for (BoostUpController *control : {&missileControl, &bombControl, &laserControl})
        control->active = false;
}

void GameManagerdrenvo::PlayingGame()
{
    setState(GameState::Playing);
    // Both flags are cleared by their own loops once the state leaves Playing, so each run has to
    // set them again.
    m_spawning = true;
    m_speedingUp = true;
}

void GameManagerdrenvo::GameOver()
{
    m_managers.score.flush();
    // Several balls may pass the bottom: the change is announced once, the sound plays each time.
    setState(GameState::GameOver);
    soundRequested(Sound::gameOver);
    // setState leaves the player as it is for GameOver; Die is what stops the firing and the
    // picking up.
    m_player.playerState = PlayerState::Die;
    m_player.position = {100, 0};
    for (ItemController &item : m_items) {
        if (item.itemType == ItemType::COIN)
            item.active = false;
    }
    for (BulletController &bullet : m_bullets)
        bullet.active = false;
    for (Effect &effect : m_ballExplosions)
        effect.active = false;
    for (Effect &effect : m_bulletImpacts)
        effect.active = false;
}

void GameManagerdrenvo::step()
{
    // The order matters. The cannon moves before it fires, so bullets leave from its new place.
    // Balls move before bullets, which are thus tested against this step's positions, and items
    // move before they are touched. Bullets of the bomb are fired after moveBullets and make their
    // first move in the next step.
    spawn();
    increaseFallingSpeed();
    movePlayer();
    fireBullets();
    moveBalls();
    moveBullets();
    moveItems();
    moveBoostUps();
    touchItems();
    ageEffects(m_ballExplosions);
    ageEffects(m_bulletImpacts);
}

void GameManagerdrenvo::press(Vec position)
{
    // Presses on the screen's buttons never reach the field.
    m_player.held = true;
    // Decided at the press: a finger put down before play begins does not drag the cannon until it
    // is pressed again.
    m_player.allowMove = m_state == GameState::Playing;
    m_player.firstPos = m_player.pointer = position;
}

void GameManagerdrenvo::move(Vec position)
{
    m_player.pointer = position;
}

void GameManagerdrenvo::release()
{
    // What the finger moved since the last step still counts.
    movePlayer();
    m_player.held = false;
}

void GameManagerdrenvo::spawn()
{
    if (!m_spawning)
        return;
    // One thing waits at a time, and the next is taken on the step after it was placed. The pace
    // of spawning thus depends on how soon a free place turns up at the top, not on a timer.
    if (!m_spawnBall && !m_spawnCoin) {
        if (m_state != GameState::Playing) {
            m_spawning = false;
            return;
        }
        if (m_random.value() <= m_settings.coinFequency) {
            m_spawnCoin = &GetItem(ItemType::COIN);
            *m_spawnCoin = {.active = true, .itemType = ItemType::COIN, .fallingSpeed = m_fallingSpeed};
        } else {
            m_spawnBall = &GetBallControl();
            // Active while it still waits, so that the pool cannot hand it out again; falling
            // stays false so that moveBalls and the overlap test pass it by.
            m_spawnBall->active = true;
            m_spawnBall->falling = false;
            m_spawnBall->fallingSpeed = m_fallingSpeed;
        }
    }
    // Retries, a frame apart, take a new place until one is free.
    if (placeSpawn())
        std::tie(m_spawnBall, m_spawnCoin) = std::pair(nullptr, nullptr);
}

bool GameManagerdrenvo::placeSpawn()
{
    const Vec position{float(m_random.between(leftPoint, rightPoint)), yPos};
    float radius = m_settings.coinRadius;
    if (m_spawnBall) {
        m_spawnBall->position = position;
        // Rolled again on every try, so a crowded top may still take a smaller ball.
        rollBall(*m_spawnBall);
        radius = radiusOf(*m_spawnBall);
    } else {
        m_spawnCoin->position = position;
    }

    for (const BallControllerdrenvo &other : m_balls) {
        if (other.active && other.falling &&
            circlesOverlap(position, radius, other.position, radiusOf(other)))
            return false;
    }
    for (const ItemController &other : m_items) {
        if (other.active && other.placed && other.itemType == ItemType::COIN && !other.collected &&
            circlesOverlap(position, radius, other.position, m_settings.coinRadius))
            return false;
    }

    if (m_spawnCoin) {
        m_spawnCoin->placed = true;
        return true;
    }
    BallControllerdrenvo &ball = *m_spawnBall;
    ball.falling = true;
    ball.started = false;
    ball.endingRun = false;
    ball.IsVisible = false;
    ball.numberText = ball.number;
    ball.scaleDownFactor = scaleDownFactor(ball.scale, ball.number);
    return true;
}

float GameManagerdrenvo::scaleDownFactor(float scale, int number) const
{
    // A ball of 1 bursts at its first hit, and never shrinks.
    return number > 1 ? (scale - m_settings.minBallScale) / float(number - 1) : 0;
}

// Puts a ball exactly where asked, without the overlap test of placeSpawn. Assigning the whole
// struct resets the fields not named here, so nothing of the ball's last use survives.
BallControllerdrenvo &GameManagerdrenvo::placeBall(Vec position, float scale, int number)
{
    BallControllerdrenvo &ball = GetBallControl();
    ball = {.active = true,
            .falling = true,
            .position = position,
            .scale = scale,
            .number = number,
            .numberText = number,
            .fallingSpeed = m_fallingSpeed};
    ball.scaleDownFactor = scaleDownFactor(scale, number);
    return ball;
}

ItemController &GameManagerdrenvo::placeItem(ItemType type, Vec position)
{
    ItemController &item = GetItem(type);
    item = {.active = true,
            .placed = true,
            .itemType = type,
            .position = position,
            .fallingSpeed = m_fallingSpeed};
    return item;
}

void GameManagerdrenvo::rollBall(BallControllerdrenvo &ball)
{
    ball.scale = float(m_random.between(m_settings.minBallScale, 1));
    ball.colour = m_random.range(0, m_settings.ballColors);
    // The last row that holds the scale wins; with none, the ball keeps the number it had.
    for (const BallNumberConfig &row : m_settings.ballNumberConfig) {
        // The upper bound is excluded: a scale of exactly 0.6 belongs to a row that starts at 0.6,
        // not to one that ends there.
        if (row.MinScale <= ball.scale && ball.scale < row.MaxScale)
            ball.number = m_random.range(row.MinNumber, row.MaxNumber);
    }
}

void GameManagerdrenvo::increaseFallingSpeed()
{
    if (!m_speedingUp)
        return;
    if (m_state != GameState::Playing) {
        m_speedingUp = false;
        return;
    }
    if (m_fallingSpeed >= m_settings.maxBallFallingSpeed) {
        m_fallingSpeed = m_settings.maxBallFallingSpeed;
        m_speedingUp = false;
        return;
    }
    // Tested every frame, so a score that rests on a multiple speeds up on each frame that it does.
    const int score = m_managers.score.Score;
    // Zero is left out because 0 % n is 0 and would raise the speed before the first point. With a
    // setting of 50, scores of 50 and 100 pass. The setting must not be 0, as this divides by it.
    if (score == 0 || score % m_settings.scoreToIncreaseBallFallingSpeed != 0)
        return;
    m_fallingSpeed += m_settings.ballFallingSpeedIncreaseFactor;
    // What is already falling takes the new speed too, so the gaps found at spawning do not close
    // on the way down.
    for (BallControllerdrenvo &ball : m_balls) {
        if (ball.active)
            ball.fallingSpeed = m_fallingSpeed;
    }
    for (ItemController &item : m_items) {
        if (item.active)
            item.fallingSpeed = m_fallingSpeed;
    }
}

namespace {

/// The limit is tested before the step, which may carry the cannon past it.
float dragged(float position, float from, float to, float low, float high)
{
    // With position 2, high 2.3 and a drag of 0.5 to the right, the result is 2.5. Further drags
    // to the right then change nothing, while one to the left still moves it back.
    const float distance = std::abs(to - from);
    if (to < from)
        return position > low ? position - distance : position;
    return position < high ? position + distance : position;
}

} // namespace

void GameManagerdrenvo::movePlayer()
{
    PlayerControllerdrenvo &player = m_player;
    if (m_state != GameState::Playing || !player.held || !player.allowMove)
        return;
    const Vec p = player.pointer;
    player.position.x =
        dragged(player.position.x, player.firstPos.x, p.x, player.limitLeft, player.limitRight);
    player.position.y =
        dragged(player.position.y, player.firstPos.y, p.y, m_settings.limitBottom, m_settings.limitTop);
    // Uses up the drag, so that a further call without pointer movement, as release may make, adds
    // nothing.
    player.firstPos = p;
}

GameManagerdrenvo::Gun GameManagerdrenvo::gun(int which) const
{
    // Gun 0 is the centre one with side 0; guns 1 and 2 get -1 and 1, which mirrors both their
    // place and their angle. The muzzle lies half a barrel along the direction from the base.
    const float side = which == 0 ? 0.0f : which == 1 ? -1.0f : 1.0f;
    const Vec base =
        which == 0 ? m_settings.centerGun : Vec{side * m_settings.sideGun.x, m_settings.sideGun.y};
    const Vec direction = rotated({0, 1}, -side * m_settings.sideGunAngle);
    return {m_player.position + base + direction * (m_settings.barrelHeight / 2), direction};
}

std::vector<GameManagerdrenvo::Gun> GameManagerdrenvo::guns() const
{
    switch (m_player.gunCount) {
    case 1:
        return {gun(0)};
    case 2:
        return {gun(1), gun(2)};
    default:
        return {gun(0), gun(1), gun(2)};
    }
}

void GameManagerdrenvo::fireBullets()
{
    PlayerControllerdrenvo &player = m_player;
    if (player.gunTime > 0) {
        player.gunTime -= dt;
        if (player.gunTime <= 0)
            player.gunCount = 1;
    }
    if (player.playerState != PlayerState::Living)
        return;
    // The rest of an interval carries over, so every level fires at its own rate.
    while (player.fireWait <= 0) {
        for (const Gun &each : guns())
            FireBullet(each.muzzle, each.direction);
        // With a wait of 1.5 frames, volleys fall on steps 1, 3, 4 and 6, two in every three
        // steps. A wait shorter than a frame gives several volleys in one step. The wait must be
        // above 0, or the loop does not end.
        player.fireWait += m_shootingWait;
    }
    player.fireWait -= dt;
}

void GameManagerdrenvo::moveBalls()
{
    for (BallControllerdrenvo &ball : m_balls) {
        if (!ball.active || !ball.falling)
            continue;
        if (ball.endingRun) {
            // GameOver goes first so that DisableObject finds the run ended and shows no
            // explosion; its sound is still requested.
            GameOver();
            DisableObject(ball);
            continue;
        }
        const float radius = radiusOf(ball);
        if (ball.started) {
            if (m_state != GameState::Playing) {
                DisableObject(ball);
                continue;
            }
            if (!ball.IsVisible && ball.position.y - radius < m_settings.halfView.y)
                ball.IsVisible = true;
            // Waits until the ball is a full radius clear of the limit: at -8 with radius 1, its
            // centre must be below -10. The flag takes effect at the ball's next turn in this
            // loop, one step later.
            if (m_settings.limitBottom > ball.position.y + 2 * radius) {
                ball.endingRun = true;
                continue;
            }
        }
        ball.position.y -= ball.fallingSpeed * dt;
        ball.started = true;
    }
}

void GameManagerdrenvo::moveBullets()
{
    for (BulletController &bullet : m_bullets) {
        if (!bullet.active)
            continue;
        if (bullet.started && outsideView(bullet.position, viewMargin)) {
            bullet.active = false;
            continue;
        }
        // A fast bullet may pass a small ball within one step, so its whole path is tested.
        const Vec from = bullet.position;
        bullet.position = from + bullet.movingDirection * (bullet.movingSpeed * dt);
        bullet.started = true;
        BallControllerdrenvo *hit = nullptr;
        // Starts beyond 1, the end of this step's path, so a hit on the path replaces it. The
        // smallest share wins, which is the ball that the bullet reaches first.
        float first = 2;
        for (BallControllerdrenvo &ball : m_balls) {
            if (!ball.active || !ball.IsVisible)
                continue;
            const float t =
                sweptHit(from, bullet.position, ball.position, radiusOf(ball) + m_settings.bulletRadius);
            if (t >= 0 && t < first) {
                first = t;
                hit = &ball;
            }
        }
        if (hit == nullptr)
            continue;

        soundRequested(Sound::bulletExplore);
        const Vec at = from + (bullet.position - from) * first;
        const float radius = radiusOf(*hit);
        const Vec corner = hit->position - Vec{radius, radius};
        // Contact is found a bullet's radius outside the ball, and the clamp pulls it onto the
        // ball's square. For a ball at 0, 0 with radius 1 and a bullet of 0.2 from straight below,
        // 0, -1.2 becomes 0, -1.
        const Vec impact{std::clamp(at.x, corner.x, corner.x + 2 * radius),
                         std::clamp(at.y, corner.y, corner.y + 2 * radius)};
        // Points from the contact to the ball's centre. For a ball straight above it is 0, 1, the
        // angle is -90 - 90 = -180, and the effect's up axis faces down.
        const Vec look = hit->position - at;
        if (m_state != GameState::GameOver) {
            Effect &effect = GetEffect(m_bulletImpacts);
            // Its up axis faces back along the look.
            const float angle =
                look.length() > 0.00001f ? std::atan2(-look.y, -look.x) * 180 / float(M_PI) - 90 : 0;
            effect = {true, impact, angle, 0, m_settings.bulletImpactSeconds, hit->colour, 1.6f};
        }
        bullet.active = false;
        hitBall(*hit);
    }
}

void GameManagerdrenvo::hitBall(BallControllerdrenvo &ball)
{
    // A ball of 3 takes three hits: two lower the number and add a point each, and the third
    // bursts it without a point. The number must start at 1 or more, since from 0 it would count
    // on downwards and not burst.
    const int n = ball.numberText;
    if (n == 1)
        return explode(ball);
    ball.scale = std::max(ball.scale - ball.scaleDownFactor, m_settings.minBallScale);
    ball.numberText = n - 1;
    m_managers.score.AddScore(1);
}

void GameManagerdrenvo::explode(BallControllerdrenvo &ball)
{
    // Leaves the ball's position in place, which the pickup needs next. Missiles and lasers also
    // come here, so they burst a ball whatever number it has left, and add no score.
    DisableObject(ball);
    CreateBoostUp(ball.position);
}

void GameManagerdrenvo::DisableObject(BallControllerdrenvo &ball)
{
    soundRequested(Sound::ballExplore);
    PlayBallExplode(ball.position, ball.colour, 2 * radiusOf(ball));
    ball.active = false;
    ball.falling = false;
    ball.IsVisible = false;
}

void GameManagerdrenvo::PlayBallExplode(Vec position, int colour, float size)
{
    // After the end of a run effects are hidden with the bullets.
    if (m_state == GameState::GameOver)
        return;
    GetEffect(m_ballExplosions) = {true, position, 0, 0, m_settings.ballExplodeSeconds, colour, size};
}

void GameManagerdrenvo::CreateBoostUp(Vec position)
{
    ItemType type = ItemType::HIDDEN_GUNS;
    // The second draw happens only when the first misses. For even draws from 0 to 1 with
    // frequencies 0.1 and 0.2, hidden guns come in 10% of bursts and a boost in 0.9 * 0.2 = 18%,
    // of which half are missiles, 30% bombs and 20% lasers.
    if (m_random.value() > m_settings.hiddenGunsFrequency) {
        if (m_random.value() > m_settings.boostUpFrequency)
            return;
        const double kind = m_random.value();
        type = kind < 0.5 ? ItemType::MISSILE : kind < 0.8 ? ItemType::BOMB : ItemType::LASER;
    }
    placeItem(type, position);
}

float GameManagerdrenvo::radiusOf(const ItemController &item) const
{
    return item.itemType == ItemType::COIN ? m_settings.coinRadius : m_settings.pickupRadius;
}

void GameManagerdrenvo::moveItems()
{
    for (ItemController &item : m_items) {
        if (!item.active)
            continue;
        if (item.flying) {
            // Tested before the time advances, so the coin stays for one step at its target before
            // it goes.
            if (item.flightTime >= coinFlightSeconds) {
                item.spin = 0;
                item.active = false;
                continue;
            }
            item.flightTime += dt;
            const float t = std::clamp(item.flightTime / coinFlightSeconds, 0.0f, 1.0f);
            item.position = item.flightStart + (coinTarget - item.flightStart) * t;
            item.spin = std::fmod(item.spin + coinSpin * dt, 360.0f);
            continue;
        }
        if (!item.placed || item.stopFalling)
            continue;
        if (item.started && m_settings.limitBottom > item.position.y + 2 * radiusOf(item)) {
            item.active = false;
            continue;
        }
        item.position.y -= item.fallingSpeed * dt;
        item.started = true;
    }
}

void GameManagerdrenvo::touchItems()
{
    if (m_player.playerState == PlayerState::Die)
        return;
    // The outline is relative to the cannon, so a copy is shifted onto the field and the original
    // keeps its place.
    std::vector<Vec> outline = m_player.outline;
    for (Vec &point : outline)
        point = point + m_player.position;
    for (ItemController &item : m_items) {
        if (item.active && item.placed && !item.collected &&
            circleTouchesPolygon(item.position, radiusOf(item), outline))
            collect(item);
    }
}

void GameManagerdrenvo::collect(ItemController &item)
{
    soundRequested(Sound::item);
    switch (item.itemType) {
    case ItemType::COIN:
        // Its flight keeps it on the field for a second; it pays only on the first touch.
        item.collected = true;
        item.stopFalling = true;
        item.flying = true;
        item.flightTime = 0;
        item.flightStart = item.position;
        m_managers.coins.AddCoins(1);
        // Leaves before the lines that switch the item off: a coin has to stay active for its
        // flight, and moveItems retires it.
        return;
    case ItemType::HIDDEN_GUNS:
        break;
    case ItemType::MISSILE:
        m_managers.items.AddMissile(1);
        break;
    case ItemType::BOMB:
        m_managers.items.AddBomb(1);
        break;
    case ItemType::LASER:
        m_managers.items.AddLaser(1);
        break;
    }
    item.active = false;
    PlayBallExplode(item.position, -1, 2 * radiusOf(item));
    // Extra guns that are still running are neither renewed nor prolonged by another pickup,
    // though the pickup is used up.
    if (item.itemType == ItemType::HIDDEN_GUNS && m_player.gunCount == 1)
        SetGuncount();
}

void GameManagerdrenvo::SetGuncount()
{
    const bool triple = m_random.value() <= 0.2;
    m_player.gunCount = triple ? 3 : 2;
    m_player.gunTime = triple ? m_settings.tripleGunsTime : m_settings.doubleGunsTime;
}

void GameManagerdrenvo::CreateMissile(Vec position)
{
    launch(
        missileControl, m_managers.items.Missiles(), [this] { m_managers.items.AddMissile(-1); }, position);
}

void GameManagerdrenvo::CreateBomb(Vec position)
{
    launch(
        bombControl, m_managers.items.Bombs(), [this] { m_managers.items.AddBomb(-1); }, position);
}

void GameManagerdrenvo::CreateLaser(Vec position)
{
    launch(
        laserControl, m_managers.items.Lasers(), [this] { m_managers.items.AddLaser(-1); }, position);
}

void GameManagerdrenvo::launch(BoostUpController &control, int stock, const std::function<void()> &take,
                               Vec position)
{
    // One control of each kind flies at a time. The stock is reduced after this test, so a refused
    // launch costs nothing.
    if (control.active || stock < 1)
        return;
    take();
    control.position = position;
    control.active = true;
    control.started = false;
    control.angle = 0;
    control.fireWait = 0;
}

void GameManagerdrenvo::moveBoostUps()
{
    moveBoostUp(missileControl, m_settings.missileMovingSpeed);
    moveBoostUp(laserControl, m_settings.laserMovingSpeed);
    moveBoostUp(bombControl, m_settings.bombMovingSpeed);
    // Tested after the moves, at this step's positions. The bomb has no such test, as it harms
    // balls through the bullets it fires.
    touchBalls(missileControl, m_settings.missileHalfSize);
    touchBalls(laserControl, m_settings.laserHalfSize);

    if (!bombControl.active)
        return;
    // Not normalised: the diagonal bullets fly faster.
    static const Vec directions[]{{0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    while (bombControl.fireWait <= 0) {
        for (const Vec direction : directions)
            FireBullet(bombControl.position, direction);
        bombControl.fireWait += m_shootingWait;
    }
    bombControl.fireWait -= dt;
    bombControl.angle = std::fmod(bombControl.angle + bombSpin * dt, 360.0f);
}

void GameManagerdrenvo::moveBoostUp(BoostUpController &control, float speed)
{
    if (!control.active)
        return;
    const float viewportY = (control.position.y + m_settings.halfView.y) / (2 * m_settings.halfView.y);
    // With a half height of 10, y = 12 gives 22 / 20 = 1.1, and there the control is retired and
    // can be launched again.
    if (control.started && viewportY >= 1 + viewMargin) {
        control.active = false;
        return;
    }
    control.position.y += speed * dt;
    control.started = true;
}

void GameManagerdrenvo::touchBalls(const BoostUpController &control, Vec halfSize)
{
    if (!control.active)
        return;
    // The control is not spent by a hit, so it goes on bursting visible balls along its way up.
    for (BallControllerdrenvo &ball : m_balls) {
        if (ball.active && ball.IsVisible &&
            circleTouchesBox(ball.position, radiusOf(ball), control.position, halfSize))
            explode(ball);
    }
}

void GameManagerdrenvo::FireBullet(Vec position, Vec direction)
{
    // A bomb launched before the end of the run flies on after it, and this test keeps it from
    // firing.
    if (m_state == GameState::GameOver)
        return;
    BulletController &bullet = GetBulletControl();
    // The direction is stored as given, so its length multiplies the speed: 1, 1 flies about 1.41
    // times as fast as 0, 1.
    bullet = {true, false, position, direction, m_bulletSpeed};
}

void GameManagerdrenvo::ageEffects(std::deque<Effect> &effects)
{
    for (Effect &effect : effects) {
        if (!effect.active)
            continue;
        effect.age += dt;
        if (effect.age >= effect.lifetime)
            effect.active = false;
    }
}

bool GameManagerdrenvo::outsideView(Vec position, float margin) const
{
    // The margin is a share of the whole view, not a distance. With a half width of 5 and a margin
    // of 0.1, x = 6 gives 11 / 10 = 1.1, so positions beyond 6 are outside.
    const Vec size = m_settings.halfView * 2;
    const float x = (position.x + m_settings.halfView.x) / size.x;
    const float y = (position.y + m_settings.halfView.y) / size.y;
    return x < -margin || x > 1 + margin || y < -margin || y > 1 + margin;
}

BallControllerdrenvo &GameManagerdrenvo::GetBallControl()
{
    return inactiveOf(m_balls, [](const auto &) { return true; });
}

BulletController &GameManagerdrenvo::GetBulletControl()
{
    return inactiveOf(m_bullets, [](const auto &) { return true; });
}

ItemController &GameManagerdrenvo::GetItem(ItemType type)
{
    // Reuses an item of the same type, but a newly added one comes with its default type, so the
    // caller has to set itemType itself.
    return inactiveOf(m_items, [type](const ItemController &item) { return item.itemType == type; });
}

Effect &GameManagerdrenvo::GetEffect(std::deque<Effect> &pool)
{
    return inactiveOf(pool, [](const auto &) { return true; });
}

} // namespace minigames

#pragma once

#include "minigames/shooter/geometry.h"

#include <deque>
#include <functional>
#include <optional>

namespace platform {
class Random;
}

namespace minigames {

class DataController;
class CoinManagerdrenvo;
class ScoreManagerdrenvo;
class ItemsManager;

enum class GameState { Prepare, Playing, Revive, GameOver };
enum class PlayerState { Prepare, Living, Die };
enum class ItemType { COIN, HIDDEN_GUNS, MISSILE, BOMB, LASER };
enum class BoostUpType { MISSILE, BOMB, LASER };
enum class Sound { button, item, bulletExplore, ballExplore, gameOver, tick, unlock };

/// A ball whose scale s has MinScale <= s < MaxScale gets a number from MinNumber up to MaxNumber - 1.
struct BallNumberConfig {
    float MinScale = 0;
    float MaxScale = 0;
    int MinNumber = 1;
    int MaxNumber = 2;
};

/// What the field is made of. The numbers come from a rough simulation of a first run of about a minute.
struct GameSettings {
    Vec halfView{11, 22};
    float ballRadius = 4;
    float coinRadius = 1.1f;
    float pickupRadius = 1.4f;
    float bulletRadius = 0.3f;
    Vec missileHalfSize{0.6f, 1.6f};
    Vec laserHalfSize{0.35f, 3};

    float minBallScale = 0.625f;
    float originalBallFallingSpeed = 5;
    float maxBallFallingSpeed = 15;
    float ballFallingSpeedIncreaseFactor = 1;
    int scoreToIncreaseBallFallingSpeed = 1500;
    float missileMovingSpeed = 30;
    float bombMovingSpeed = 5;
    float laserMovingSpeed = 25;
    float doubleGunsTime = 10;
    float tripleGunsTime = 5;
    float coinFequency = 0.1f;
    float hiddenGunsFrequency = 0.1f;
    float boostUpFrequency = 0.1f;
    std::vector<BallNumberConfig> ballNumberConfig{
        {0.6f, 0.72f, 5, 12}, {0.72f, 0.84f, 10, 18}, {0.84f, 0.93f, 15, 24}, {0.93f, 1.01f, 20, 32}};
    int ballColors = 6;

    float ballExplodeSeconds = 0.45f;
    float bulletImpactSeconds = 0.25f;

    // The cannon.
    Vec startPosition{0, -16};
    float limitBottom = -20;
    float limitTop = -5;
    float cannonSize = 4.4f;
    float barrelHeight = 2;
    Vec centerGun{0, 1.5f};
    Vec sideGun{1.15f, 1.2f};
    float sideGunAngle = 14;
};

struct BallControllerdrenvo {
    bool active = false;
    bool falling = false; ///< Placed, with its collider on.
    bool started = false;
    bool endingRun = false;
    Vec position;
    float scale = 1;
    int number = 1;
    int numberText = 1; ///< What is left of the number.
    int colour = 0;
    float fallingSpeed = 0;
    float scaleDownFactor = 0;
    bool IsVisible = false;
};

struct BulletController {
    bool active = false;
    bool started = false;
    Vec position;
    Vec movingDirection;
    float movingSpeed = 0;
};

struct ItemController {
    bool active = false;
    bool started = false;
    bool placed = false;
    ItemType itemType = ItemType::COIN;
    Vec position;
    float fallingSpeed = 0;
    bool stopFalling = false;
    bool collected = false;
    // The flight of a collected coin to the purse.
    bool flying = false;
    float flightTime = 0;
    Vec flightStart;
    float spin = 0; ///< About its upright axis, in degrees.
};

struct BoostUpController {
    BoostUpType boostUpType = BoostUpType::BOMB;
    bool active = false;
    bool started = false;
    Vec position;
    float angle = 0;
    float fireWait = 0;
};

/// An explosion or a bullet's impact, which lasts a moment.
struct Effect {
    bool active = false;
    Vec position;
    float angle = 0;
    float age = 0;
    float lifetime = 0;
    int colour = 0; ///< Of the ball that burst, or -1.
    float size = 0;
};

struct PlayerControllerdrenvo {
    PlayerState playerState = PlayerState::Die;
    Vec position;
    int gunCount = 1;
    float gunTime = 0; ///< Left of the extra barrels.
    float fireWait = 0;
    bool allowMove = false;
    bool held = false;
    Vec firstPos;
    Vec pointer;
    float limitLeft = 0;
    float limitRight = 0;
    std::vector<Vec> outline; ///< Around its centre.

    bool shown() const { return playerState == PlayerState::Living; }
};

/// One run of the ball shooter, a step of 1/60 s at a time.
///
/// Objects are pooled: a pool grows only when all its members are in use, and a member stays where it is.
class GameManagerdrenvo
{
public:
    static constexpr float frameTime = 1.0f / 60;

    struct Managers {
        DataController &data;
        CoinManagerdrenvo &coins;
        ScoreManagerdrenvo &score;
        ItemsManager &items;
    };

    /// `outline` is the chosen character's, around the cannon's centre in field units.
    GameManagerdrenvo(Managers managers, platform::Random &random, std::vector<Vec> outline,
                      GameSettings settings = {});

    GameState gameState() const { return m_state; }
    void PrepareGame();
    void PlayingGame();
    void GameOver();

    void step();

    // A finger on the field, in field units.
    void press(Vec position);
    void move(Vec position);
    void release();

    /// Shoots one bullet, at the speed of the bullet level.
    void FireBullet(Vec position, Vec direction);

    void CreateMissile(Vec position);
    void CreateBomb(Vec position);
    void CreateLaser(Vec position);

    /// Puts a ball or an item on the field at once, as the spawner would once it found the place free.
    BallControllerdrenvo &placeBall(Vec position, float scale, int number);
    ItemController &placeItem(ItemType type, Vec position);

    /// Where collected coins fly to.
    Vec coinTarget;

    std::function<void(GameState)> GameStateChanged = [](GameState) {};
    std::function<void(Sound)> soundRequested = [](Sound) {};

    const GameSettings &settings() const { return m_settings; }
    const std::deque<BallControllerdrenvo> &balls() const { return m_balls; }
    const std::deque<BulletController> &bullets() const { return m_bullets; }
    const std::deque<ItemController> &items() const { return m_items; }
    const std::deque<Effect> &ballExplosions() const { return m_ballExplosions; }
    const std::deque<Effect> &bulletImpacts() const { return m_bulletImpacts; }
    const BoostUpController &missile() const { return missileControl; }
    const BoostUpController &bomb() const { return bombControl; }
    const BoostUpController &laser() const { return laserControl; }
    const PlayerControllerdrenvo &player() const { return m_player; }
    ScoreManagerdrenvo &score() { return m_managers.score; }
    float currentBallFallingSpeed() const { return m_fallingSpeed; }

    /// The barrels in use, and where each fires from and to.
    struct Gun {
        Vec muzzle;
        Vec direction;
    };
    std::vector<Gun> guns() const;
    Gun gun(int which) const; ///< 0 centre, 1 left, 2 right.

    float radiusOf(const BallControllerdrenvo &ball) const { return m_settings.ballRadius * ball.scale; }
    float radiusOf(const ItemController &item) const;

private:
    void setState(GameState state);
    void spawn();
    bool placeSpawn();
    void rollBall(BallControllerdrenvo &ball);
    float scaleDownFactor(float scale, int number) const;
    void increaseFallingSpeed();
    void movePlayer();
    void fireBullets();
    void moveBalls();
    void moveBullets();
    void moveItems();
    void moveBoostUps();
    void moveBoostUp(BoostUpController &control, float speed);
    void ageEffects(std::deque<Effect> &effects);
    void touchItems();
    void touchBalls(const BoostUpController &control, Vec halfSize);

    void hitBall(BallControllerdrenvo &ball);
    void explode(BallControllerdrenvo &ball);
    void DisableObject(BallControllerdrenvo &ball);
    void CreateBoostUp(Vec position);
    void launch(BoostUpController &control, int stock, const std::function<void()> &take, Vec position);
    void PlayBallExplode(Vec position, int colour, float size);
    void collect(ItemController &item);
    void SetGuncount();
    bool outsideView(Vec position, float margin) const;

    BallControllerdrenvo &GetBallControl();
    BulletController &GetBulletControl();
    ItemController &GetItem(ItemType type);
    Effect &GetEffect(std::deque<Effect> &pool);

    Managers m_managers;
    platform::Random &m_random;
    GameSettings m_settings;
    GameState m_state = GameState::GameOver;
    bool m_spawning = false;
    bool m_speedingUp = false;
    float m_fallingSpeed = 0;
    // The levels cannot change during a run, so they are read once.
    float m_shootingWait = 0;
    float m_bulletSpeed = 0;
    float leftPoint = 0;
    float rightPoint = 0;
    float yPos = 0;
    // What the spawner is trying to place.
    BallControllerdrenvo *m_spawnBall = nullptr;
    ItemController *m_spawnCoin = nullptr;

    std::deque<BallControllerdrenvo> m_balls;
    std::deque<BulletController> m_bullets;
    std::deque<ItemController> m_items;
    std::deque<Effect> m_ballExplosions;
    std::deque<Effect> m_bulletImpacts;
    BoostUpController missileControl{BoostUpType::MISSILE};
    BoostUpController bombControl{BoostUpType::BOMB};
    BoostUpController laserControl{BoostUpType::LASER};
    PlayerControllerdrenvo m_player;
};

} // namespace minigames

/*
 * Runs the shooter's screen around one game object that is replaced for every run. The view's
 * touches are turned into world coordinates and passed to the game; the clock steps the game and
 * then calls present, which turns its pools into sprite rows and signals the pose and counts that
 * changed. newRun must come first, since nearly everything else dereferences m_game. Waiting work,
 * such as the restart after a game over or a delayed change of screen, hangs on m_run and is
 * cancelled when the run is replaced or the screen hides.
 */
#include "minigames/shooter/uimanager.h"

#include "minigames/screenids.h"
#include "minigames/shooter/shooterstate.h"
#include "platform/stage/stage.h"

#include <QLoggingCategory>

namespace minigames {

using namespace std::chrono_literals;

namespace {

// Debug messages of this category stay off unless logging rules turn them on.
Q_LOGGING_CATEGORY(log, "velqora.shooter", QtInfoMsg)

constexpr float bulletLength = 1.1f;
constexpr float bombSize = 2.8f;

const char *nameOf(GameState state)
{
    // Indexed by the state's value, so the names must keep the enum's order, and a new state needs
    // a name here or the index runs past the end.
    static constexpr const char *names[]{"Prepare", "Playing", "Revive", "GameOver"};
    return names[int(state)];
}

/// Counter-clockwise from straight up.
float headingOf(Vec direction)
{
    // atan2 measures from the positive x axis, so 90 is taken off: up (0, 1) gives 0 and right (1,
    // 0) gives -90, which FieldMapping::rotation turns into 90 clockwise.
    return std::atan2(direction.y, direction.x) * 180 / float(M_PI) - 90;
}

} // namespace

UIManagerDrenvo::UIManagerDrenvo(core::Services &services, ShooterState &state)
    : Controller(services, screens::ballShooter, "Minigames/shooter/GameView.qml"),
      m_state(state),
      m_mapping{GameSettings().halfView},
      m_clock([this] { m_game->step(); }, [this] { present(); }),
      m_run(services.scheduler)
{
    newRun();
}

UIManagerDrenvo::~UIManagerDrenvo() = default;

void UIManagerDrenvo::onShown()
{
    newRun();
}

void UIManagerDrenvo::onHidden()
{
    // Leaving ends the run; the next visit starts at the play button.
    m_state.score.flush();
    m_clock.stop();
    m_run.cancel();
}

void UIManagerDrenvo::newRun()
{
    // The clock and the waiting calls act on m_game, so both are halted before the old game is
    // destroyed.
    m_clock.stop();
    m_run.cancel();
    const GameSettings settings;
    GameManagerdrenvo::Managers managers{m_state.data, m_state.coins, m_state.score, m_state.items};
    m_game = std::make_unique<GameManagerdrenvo>(managers, m_services.random,
                                                 m_state.cannonOutline(settings.cannonSize), settings);
    // The callbacks are set before PrepareGame, so a state change or sound it raises is not lost.
    m_game->GameStateChanged = [this](GameState state) { onStateChanged(state); };
    m_game->soundRequested = [this](Sound sound) { m_state.sound.PlaySound(sound); };
    // A new game knows nothing of the view's layout, so it is given the icon's last place again.
    // The default (0.5, 0) maps to the middle of the top edge, (0, halfView.y).
    m_game->coinTarget = m_mapping.toWorld(m_coinIcon);
    m_ended = false;
    m_state.coins.Reset();
    m_state.score.Reset();
    m_game->PrepareGame();
    // Presented after the resets, so the view gets the new run's counts even though the clock
    // stands still until PlayBtn.
    present();
    // The character is also read again on this signal, so one changed on another screen appears
    // when this screen is shown.
    emit stateChanged();
}

void UIManagerDrenvo::onStateChanged(GameState state)
{
    qCDebug(log) << nameOf(state);
    if (state == GameState::GameOver) {
        m_ended = true;
        qCDebug(log).noquote() << R"({"type": "VICTORY", "payload":{"game-type":"webgl"}})";
        // The game is calling from inside itself here, and newRun would destroy it, so the restart
        // has to wait. The clock is not stopped, so the field goes on moving for those two
        // seconds.
        m_run.after(2s, [this] { ShowGameOverUI(); });
    }
    emit stateChanged();
}

void UIManagerDrenvo::ShowGameOverUI()
{
    newRun();
}

void UIManagerDrenvo::PlayBtn()
{
    // A second press during a run, or one while the ended run is still on show, does nothing.
    if (m_game->gameState() != GameState::Prepare)
        return;
    m_game->PlayingGame();
    m_clock.start();
}

void UIManagerDrenvo::UpgradeBtn()
{
    m_run.after(500ms, [this] { LoadScene(screens::shooterUpgrade); });
}

void UIManagerDrenvo::CharacterBtn()
{
    m_run.after(500ms, [this] { LoadScene(screens::shooterCharacters); });
}

void UIManagerDrenvo::LoadScene(const QString &screen)
{
    m_stage.transition(id(), screen);
}

void UIManagerDrenvo::ToggleSound()
{
    m_state.sound.ToggleMute();
    // The mute state is not among the counts that present compares, so its signal is sent by hand.
    emit countsChanged();
}

void UIManagerDrenvo::PlayButtonSound()
{
    m_state.sound.PlaySound(Sound::button);
}

void UIManagerDrenvo::leave()
{
    close();
}

void UIManagerDrenvo::press(double x, double y)
{
    // Fractions count from the top left: (0, 0) becomes (-halfView.x, halfView.y) and (1, 1)
    // becomes (halfView.x, -halfView.y).
    m_game->press(m_mapping.toWorld({x, y}));
}

void UIManagerDrenvo::move(double x, double y)
{
    m_game->move(m_mapping.toWorld({x, y}));
}

void UIManagerDrenvo::release()
{
    m_game->release();
}

void UIManagerDrenvo::setCoinIcon(double x, double y)
{
    // Kept as fractions for the runs to come, and passed on at once to the one that exists.
    m_coinIcon = {x, y};
    m_game->coinTarget = m_mapping.toWorld(m_coinIcon);
}

void UIManagerDrenvo::advanceFrame(int steps)
{
    // Does by hand what the clock's two callbacks do; with 0 steps it only presents.
    for (int i = 0; i < steps; ++i)
        m_game->step();
    present();
}

double UIManagerDrenvo::aspect() const
{
    return double(m_mapping.halfView.x / m_mapping.halfView.y);
}

double UIManagerDrenvo::cannonSize() const
{
    return m_mapping.width(m_game->settings().cannonSize);
}

QVariantList UIManagerDrenvo::barrels() const
{
    QVariantList barrels;
    const GameSettings &settings = m_game->settings();
    for (int which = 0; which < 3; ++which) {
        const auto [muzzle, direction] = m_game->gun(which);
        // From the muzzle, half a barrel back along its direction is the barrel's centre; taking
        // off the player's position leaves an offset that holds wherever the cannon stands.
        const Vec centre = muzzle - direction * (settings.barrelHeight / 2) - m_game->player().position;
        barrels.append(QVariantMap{{"x", m_mapping.width(centre.x)},
                                   {"y", -m_mapping.width(centre.y)},
                                   {"turn", FieldMapping::rotation(headingOf(direction))},
                                   {"height", m_mapping.width(settings.barrelHeight)}});
    }
    return barrels;
}

int UIManagerDrenvo::score() const
{
    return m_state.score.Score;
}

int UIManagerDrenvo::bestScore() const
{
    return m_state.score.BestScore;
}

bool UIManagerDrenvo::newBest() const
{
    return m_state.score.HasNewBestScore;
}

int UIManagerDrenvo::coins() const
{
    return m_state.coins.Coins();
}

int UIManagerDrenvo::missiles() const
{
    return m_state.items.Missiles();
}

int UIManagerDrenvo::bombs() const
{
    return m_state.items.Bombs();
}

int UIManagerDrenvo::lasers() const
{
    return m_state.items.Lasers();
}

bool UIManagerDrenvo::muted() const
{
    return m_state.sound.IsMuted();
}

QString UIManagerDrenvo::character() const
{
    return QString("shooter/character%1").arg(m_state.characters.wornIndex());
}

void UIManagerDrenvo::present()
{
    const GameManagerdrenvo &game = *m_game;
    // Fills in place and size; the fields not named here keep Sprite's defaults until the loops
    // below set them.
    const auto at = [this](Vec position, float size) {
        const QPointF point = m_mapping.toView(position);
        return Sprite{true, point.x(), point.y(), m_mapping.width(size)};
    };

    std::vector<Sprite> sprites;
    sprites.reserve(game.balls().size());
    for (const BallControllerdrenvo &ball : game.balls()) {
        Sprite sprite = at(ball.position, 2 * game.radiusOf(ball));
        // Inactive members are still given a row, hidden, so that each member's row matches its
        // place in the pool.
        sprite.shown = ball.active;
        sprite.look = ball.colour;
        sprite.number = ball.numberText;
        sprites.push_back(sprite);
    }
    m_balls.publish(sprites);

    sprites.clear();
    for (const BulletController &bullet : game.bullets()) {
        Sprite sprite = at(bullet.position, bulletLength);
        sprite.shown = bullet.active;
        sprite.rotation = FieldMapping::rotation(headingOf(bullet.movingDirection));
        sprites.push_back(sprite);
    }
    m_bullets.publish(sprites);

    sprites.clear();
    for (const ItemController &item : game.items()) {
        Sprite sprite = at(item.position, 2 * game.radiusOf(item));
        sprite.shown = item.active && (item.placed || item.flying);
        sprite.look = int(item.itemType);
        // Degrees to a fraction of a turn: a spin of 90 gives 0.25.
        sprite.phase = item.spin / 360;
        sprites.push_back(sprite);
    }
    m_items.publish(sprites);

    sprites.clear();
    // Both pools share one model, explosions first, and look tells the view which kind a row is.
    for (const auto &[pool, look] :
         {std::pair{&game.ballExplosions(), 0}, std::pair{&game.bulletImpacts(), 1}}) {
        for (const Effect &effect : *pool) {
            Sprite sprite = at(effect.position, effect.size);
            sprite.shown = effect.active;
            sprite.look = look;
            sprite.number = effect.colour;
            sprite.rotation = FieldMapping::rotation(effect.angle);
            sprite.phase = effect.age / effect.lifetime;
            sprites.push_back(sprite);
        }
    }
    m_effects.publish(sprites);

    sprites.clear();
    const GameSettings &settings = game.settings();
    for (const BoostUpController *control : {&game.missile(), &game.bomb(), &game.laser()}) {
        // The settings hold half sizes, so they are doubled to a full length; the bomb has a fixed
        // one.
        const float length = control == &game.missile() ? 2 * settings.missileHalfSize.y
                             : control == &game.laser() ? 2 * settings.laserHalfSize.y
                                                        : bombSize;
        Sprite sprite = at(control->position, length);
        sprite.shown = control->active;
        sprite.look = int(control->boostUpType);
        sprite.rotation = FieldMapping::rotation(control->angle);
        sprites.push_back(sprite);
    }
    m_boostUps.publish(sprites);

    const auto pose = std::tuple(m_mapping.toView(game.player().position), gunCount(), cannonShown());
    // exchange stores the new pose and returns the old, so a still cannon sends nothing. m_cannon
    // is set before the signal because the view reads it in answer.
    if (std::exchange(m_pose, pose) != pose) {
        m_cannon = std::get<0>(pose);
        emit moved();
    }
    const auto counts = std::tuple(score(), bestScore(), coins(), missiles(), bombs(), lasers(), newBest());
    if (std::exchange(m_counts, counts) != counts)
        emit countsChanged();
}

} // namespace minigames

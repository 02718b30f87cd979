/*
 * Takes a round of the axe game from opening to payout. Showing the screen leads to a request for
 * the server's time, which fixes the day, resets the counters and starts the frame loop. From then
 * on step() moves the game and passes on its events, while present() turns the game's state into
 * sprites and tells the labels what moved. A lost round keeps its totals until setLeaderboard()
 * posts and pays them and makes the next round ready.
 */
#include "tournaments/axe/endlesscontroller.h"
#include "wire/capped.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/chathub.h"
#include "core/ports/missions.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "tournaments/boarddates.h"
#include "tournaments/log.h"

using namespace std::chrono;

namespace tournaments::axe {

namespace {

constexpr auto openingDelay = 10ms;
constexpr int pointsPerReward = 200;
constexpr double interstitialChance = 0.4;
// Bottom to top.
enum Layer { targetLayer = 1, iconLayer, pieceLayer, axeLayer, flyingAxeLayer };

// In field units, or for a target in its radius.
constexpr double targetSize = 1.6;
constexpr double iconSize = 0.9;
constexpr double pieceSize = 1.2;
constexpr double axeSize = 0.95;
constexpr double axeFlightSize = 1.1;
constexpr double stumpShare = 0.8;
/// A stuck axe shows its handle below the point that its blade went into.
constexpr double handleDrop = 0.3;

} // namespace

EndlessController::EndlessController(core::Services &services, menu::MenuCanvasTransition &menu,
                                     BoardDates &dates)
    : Controller(services, menu::screens::axeGame, "Tournaments/axe/AxeGameView.qml"),
      m_menu(menu),
      m_dates(dates),
      m_game(m_table, services.random),
      m_countdown(services.scheduler),
      m_frames([this] { step(); }, [this] { present(); }),
      m_dayLeft(m_countdown.text())
{
    // The round goes on past midnight and its score still counts for the day it began on.
    connect(&m_countdown, &core::Countdown::changed, this, [this] {
        if (const QString left = m_countdown.text(); m_countdown.isRunning() && left != m_dayLeft) {
            m_dayLeft = left;
            emit dayLeftChanged();
        }
    });
    QList<KindRow> kinds;
    for (const ShatterData &shatter : m_table.shatters)
        kinds.append({shatter.looks.value(0), shatter.help});
    m_kinds.reset(kinds);
}

int EndlessController::best() const
{
    // The running score counts at once, so the label climbs with it as soon as the record is
    // passed.
    return std::max(m_profile.bestScoreAxeGame, m_game.round.Score);
}

void EndlessController::onShown()
{
    m_ports.adverts->HideBannerAd();
    m_phase = Opening;
    m_game.round.checkLoose = true;
    emit changed();
    m_visit.after(openingDelay, [this] { Timers(); });
}

void EndlessController::onHidden()
{
    // Leaving a round forfeits it: the entry is spent and nothing is paid or posted.
    m_game.round.checkLoose = true;
    m_frames.stop();
    m_game.clear();
    resetSpawner();
    m_countdown.stop();
    m_phase = Opening;
    emit changed();
    m_services.sync.SendRequestOnQuit();
    if (m_services.random.value() <= interstitialChance)
        m_ports.adverts->ShowInterstitialAd();
}

platform::Task<> EndlessController::Timers()
{
    // Stays empty both when the socket is closed and when the request fails; either way the screen
    // closes, because without the server's time there is no day to post a score for.
    std::optional<wire::Time> now;
    if (m_ports.chatHub->isSocketOpened()) {
        // Held to the end of this block, so it is released whether or not the time arrived.
        const auto busy = m_services.busy.hold();
        if (co_await m_visit(m_ports.chatHub->GetServerTime()))
            now = m_services.clock.heard();
    }
    if (!now) {
        closePanelaxeGame();
        m_services.toast.negative(core::messages::waitForConnection);
        co_return m_ports.chatHub->Initial();
    }

    m_dates.axe = *now;
    m_date = QString::fromStdString(wire::formatDate(*now));
    resetSpawner();
    restdata();
    // Counts to one second before midnight: at 18:00:00 that leaves 5 hours, 59 minutes and 59
    // seconds. Within the day's last second the difference is zero or just below, and the cast to
    // whole seconds makes it 0.
    const auto left = floor<days>(*now) + 24h - 1s - *now;
    qCDebug(tournamentsLog, "Seconds left: %g", duration<double>(left).count());
    m_countdown.start(duration_cast<std::chrono::seconds>(left));
    m_frames.start();
}

void EndlessController::restdata()
{
    m_game.round.restdata();
    m_phase = Ready;
    // Help opens by itself until a best score above zero has been stored.
    m_help = m_profile.bestScoreAxeGame == 0;
    present();
    // Needed besides present(), which emits this only when a counter moved; the phase and the help
    // flag are not among those.
    emit changed();
}

void EndlessController::resetSpawner()
{
    m_game.spawner.resetdata();
}

void EndlessController::StartGame()
{
    // Also keeps a second tap from paying twice, since the first one has already left Ready.
    if (m_phase != Ready)
        return;
    resetSpawner();
    if (m_profile.coin < price) {
        m_services.toast.positive("سکه کافی نداری...برو فروشگاه");
        return m_menu.offerVip();
    }
    // The entry is taken and saved before the round starts. A player with exactly 2 coins can
    // still play and is left with 0.
    m_profile.coin -= price;
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();

    m_help = false;
    m_phase = Running;
    m_game.start();
    emit changed();
}

bool EndlessController::isCovered() const
{
    const QStringList screens = m_stage.shown(platform::Layer::Screens);
    // Anything listed after this screen covers it, and an empty list counts as covered too.
    return screens.isEmpty() || screens.last() != id();
}

void EndlessController::step()
{
    // The game is stepped even while covered; only the flag tells it to hold the clock and the
    // throws.
    m_game.step(platform::FixedStep::seconds, !isCovered());
    // The events are moved out of the game first, so each one is handled once and a handler cannot
    // disturb the list being walked.
    for (const AxeEvent &event : m_game.takeEvents()) {
        switch (event.type) {
        case AxeEvent::Sound:
            m_services.audio.PlaySoundEffect(event.name);
            break;
        case AxeEvent::Effect:
            emit effect(event.name, event.at.x, event.at.y);
            break;
        case AxeEvent::Scored:
            emit scored(event.points, event.at.x, event.at.y);
            break;
        case AxeEvent::Picked:
            emit picked(event.name, event.at.x, event.at.y);
            break;
        case AxeEvent::MouseCaught:
            m_ports.missions->saveMission(core::MissionId::MouseCaught, 1);
            m_ports.scores->InsertLeaderboardMouse(1);
            break;
        case AxeEvent::Lost:
            OnLoose();
            break;
        }
    }
}

void EndlessController::OnLoose()
{
    // The best score is kept before any booster doubles the round.
    m_profile.bestScoreAxeGame = best();
    m_services.save.SetProfile();
    m_isDoubled = m_profile.TypeBooster > 0;
    const int factor = m_isDoubled ? 2 : 1;
    // The product is formed in 64 bits, because a doubled score may not fit an int, and is capped
    // afterwards. With a booster, 150 points and 4 coins become 300 and 8.
    m_lostScore = wire::capped(1LL * m_game.round.Score * factor);
    m_lostCoins = wire::capped(1LL * m_game.round.Coin * factor);
    m_phase = Lost;
    m_services.audio.PlaySoundEffect("axe_lose");
    emit changed();
}

void EndlessController::setLeaderboard()
{
    // A round is paid once: restdata() below leaves Lost, so a repeated call ends here.
    if (m_phase != Lost)
        return;
    // Not awaited. The task has its own copy of the score, so the round can be reset while it is
    // still posting.
    InsertLeaderboardaxe(m_lostScore);
    if (m_lostCoins > 0)
        m_ports.rewards->grantCoins(m_lostCoins);
    if (m_game.round.Plus > 0)
        m_ports.rewards->grantPlus(m_game.round.Plus);
    m_services.sync.SendRequestOnQuit();
    resetSpawner();
    restdata();
}

platform::Task<> EndlessController::InsertLeaderboardaxe(int score)
{
    if (score <= 0)
        co_return;
    co_await m_life(m_ports.scores->InsertLeaderboard(core::GameId::Axe, m_profile.profileId, score, m_date));
    m_services.save.SetProfile();
    // Only full steps of 200 count: a score of 450 gives 2 of each, and 199 gives nothing. The
    // score already includes the booster.
    if (score >= pointsPerReward) {
        m_ports.scores->Insertcash(score / pointsPerReward);
        m_ports.rewards->setXP(score / pointsPerReward);
    }
    m_ports.missions->saveMission(core::MissionId::AxeScore, score);
}

void EndlessController::closePanelaxeGame()
{
    m_game.round.checkLoose = true;
    close();
}

void EndlessController::closePanelHelp()
{
    m_help = false;
    emit changed();
}

void EndlessController::openHelp()
{
    m_help = true;
    emit changed();
}

void EndlessController::openLeaderboard()
{
    m_menu.OpenleaderboardCanvas(menu::Board::Axe);
}

void EndlessController::present()
{
    std::vector<AxeSprite> sprites;
    for (const Shatter &shatter : m_game.shatters()) {
        const ShatterData &kind = m_game.kindOf(shatter);
        // The hurt picture wins over the target's own look, but only for kinds that have one.
        const QString look =
            shatter.hurt && !kind.hurt.isEmpty() ? kind.hurt : kind.looks.value(shatter.look);
        // Doubling leaves the odd number free for the icon: target 7 is drawn as 14 and its icon
        // as 15. Targets, pieces and axes end up in one list, so their keys must not overlap.
        AxeSprite sprite{.key = shatter.key * 2,
                         .kind = shatter.burst ? QStringLiteral("stump") : kind.name,
                         .picture = shatter.burst ? QStringLiteral("axe/stump") : look,
                         .x = shatter.position.x,
                         .y = shatter.position.y,
                         .size = kind.radius * targetSize * (shatter.burst ? stumpShare : 1),
                         .layer = targetLayer};
        sprites.push_back(sprite);
        if (shatter.burst && shatter.iconShown && !kind.icon.isEmpty()) {
            sprite.key += 1;
            sprite.picture = kind.icon;
            sprite.size = kind.radius * iconSize;
            sprite.layer = iconLayer;
            sprites.push_back(sprite);
        }
    }
    for (const Piece &piece : m_game.pieces()) {
        // The eye sits one unit before depth 0. A piece at the targets' depth of 3 gets scale 4 /
        // 4 = 1 and one at depth 0 gets 4; the floor of 0.5 limits the scale to 8 and avoids
        // dividing by zero.
        const double distance = std::max(0.5, piece.depth + 1);
        sprites.push_back(
            {.key = piece.key * 2,
             .kind = "piece",
             .picture = QStringLiteral("axe/piece%1%2").arg(piece.danger ? "_danger" : "").arg(piece.corner),
             .x = piece.position.x,
             .y = piece.position.y,
             .size = pieceSize,
             .scale = (AxeGame::targetDepth + 1) / distance,
             .opacity = std::clamp(AxeGame::pieceLife - piece.age, 0.0, 1.0),
             .turn = piece.turn,
             .layer = pieceLayer});
    }
    for (const Axe &axe : m_game.axes()) {
        const bool flying = axe.state == Axe::State::Flying;
        // The power softens the approach: a scale of 8 is drawn as about 3.5, while 1 stays 1. An
        // axe due for removal fades over its last second, and a negative removeIn means fully
        // opaque.
        sprites.push_back({.key = axe.key * 2,
                           .kind = "axe",
                           .picture = axe.rage ? "axe/axe_rage" : "axe/axe",
                           .x = axe.position.x,
                           .y = axe.position.y + (flying ? 0 : axeSize * handleDrop),
                           .size = flying ? axeFlightSize : axeSize,
                           .scale = std::pow(axe.scale, 0.6),
                           .opacity = axe.removeIn >= 0 ? std::clamp(axe.removeIn, 0.0, 1.0) : 1.0,
                           .tilt = axe.tilt,
                           .layer = flying ? flyingAxeLayer : axeLayer});
    }
    // Listeners get ascending keys, which a merge by key depends on; what covers what is decided
    // by the layer.
    std::ranges::sort(sprites, {}, &AxeSprite::key);
    m_frame = std::move(sprites);
    emit framed();

    // Labels are refreshed only when one of these values differs from the last frame, while ticked
    // goes out every time for the smoothly moving time bar.
    const std::tuple shown{score(), best(), coins(), axes(), isRage(), seconds()};
    if (std::exchange(m_shown, shown) != shown)
        emit changed();
    emit ticked();
}

} // namespace tournaments::axe

/*
 * Connects one LevelGame to the view, the saved progress and the services for scores, missions and
 * adverts. open() fixes the targets, date and level, and NewGame2048 builds a game from them, both
 * at first and on each retry. A swipe goes to the game, and its merges then update the tile and
 * target models before changed is emitted. Losing can lock the level until a fee is paid, while a
 * won level is submitted, saved and closed, which tells the path through left.
 */
#include "tournaments/level/levelpanel.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "core/ports/scores.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "tournaments/screenids.h"

using namespace std::chrono_literals;
using core::BottleCounts;

namespace tournaments {

namespace {

constexpr double pixelsPerUnit = 1080.0 / 390;
constexpr int entryLock = 100;
constexpr int highestLockedVipTier = 2;
constexpr int competitionPoints = 5;

} // namespace

LevelPanel::LevelPanel(core::Services &services, menu::MenuCanvasTransition &menu,
                       core::BottleInventory &inventory)
    : Controller(services, screens::level, "Tournaments/level/LevelView.qml"),
      m_menu(menu),
      m_inventory(inventory),
      m_tiles(services.scheduler)
{
}

void LevelPanel::open(std::vector<Target> targets, const QString &date)
{
    m_targets = std::move(targets);
    m_date = date;
    m_level = m_gameData.tournoment.Level;
    // The new game is built from the three members set above, and it must exist before the view
    // shows, since most getters dereference m_game.
    NewGame2048();
    show();
}

void LevelPanel::NewGame2048()
{
    m_game.emplace(m_targets, m_level, m_services.random);
    // The lock is worked out from the saved CountPlay, so closing and reopening the level does not
    // lift it.
    m_isLocked = m_gameData.tournoment.CountPlay == entryLock && m_profile.TypeVip <= highestLockedVipTier;
    m_tiles.clear();
    m_tiles.follow(m_game->board());
    m_targetRows.reset();
    for (const Target &target : m_targets)
        m_targetRows.append({target.ID, 0, target.count});
    m_inventory.Getinventory();
    emit changed();
}

LevelPanel::Overlay LevelPanel::overlay() const
{
    // The game's end states come before the lock: a loss that has just locked the level still
    // shows as Lost.
    switch (m_game->state()) {
    case LevelGame::State::OutOfMoves:
        return OutOfMoves;
    case LevelGame::State::Lost:
        return Lost;
    case LevelGame::State::MissionOver:
        return MissionOver;
    case LevelGame::State::Playing:
        break;
    }
    return m_isLocked ? Locked : None;
}

bool LevelPanel::hasFreeRetry() const
{
    return overlay() == Lost && !m_isLocked;
}

bool LevelPanel::showsHelp() const
{
    return !m_profile.Tutorial2048 && overlay() == None;
}

void LevelPanel::swipe(double dx, double dy)
{
    // The view counts y downwards, so dy is negated. A drag of 39 units becomes 39 * 1080 / 390 =
    // 108 pixels.
    const auto direction = directionOfSwipe(dx * pixelsPerUnit, -dy * pixelsPerUnit);
    if (!direction || !isShown() || m_isLocked)
        return;
    // Taken before the move, so that the win sound plays only on the swipe that meets the last
    // open target.
    const bool wasWon = isWon();
    const auto merges = m_game->swipe(*direction);
    if (!merges)
        return;

    m_services.audio.PlaySoundEffect("board_swipe");
    if (!merges->empty())
        m_services.audio.PlaySoundEffect(isWon() && !wasWon ? "win" : "board_merge");
    // The tiles absorb the merges first; only then does the model follow the board, which already
    // holds the new tile or has been cleared by the end of the game.
    for (const LevelGame::ScoredMerge &merge : *merges)
        showMerge(merge);
    m_tiles.follow(m_game->board());
    if (overlay() == Lost)
        onLost();
    emit changed();
}

void LevelPanel::showMerge(const LevelGame::ScoredMerge &merge)
{
    m_tiles.absorb(merge);
    if (!merge.target)
        return;
    // Target rows are appended in the order of m_targets, so the target's index is also its row.
    const Target &target = m_game->targets()[*merge.target];
    m_targetRows.replace(*merge.target, {target.ID, target.made, target.count});
    emit targetHit(*merge.target, merge.cell, bottlePicture(target.ID));
}

void LevelPanel::onLost()
{
    m_services.audio.PlaySoundEffect("lose");
    if (m_services.clock.isVip())
        return;
    m_isLocked = true;
    m_gameData.tournoment.CountPlay = entryLock;
    m_services.sync.SendRequestOnQuit();
}

void LevelPanel::click_2048_video()
{
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::TournamentLevel, [this] {
        // The callback may come late; addMoves ignores it unless the game is still out of moves.
        m_game->addMoves(extraMoves);
        emit changed();
    });
}

void LevelPanel::again2048Click()
{
    // Coins are spent only when the free retry does not apply and the level is locked. A game that
    // is neither lost nor locked cannot be restarted here.
    const bool mayRetry = hasFreeRetry() || (m_isLocked && payEntry());
    if (!mayRetry)
        return;
    // Must be cleared before NewGame2048, which would otherwise read the old value and lock the
    // new game again.
    m_gameData.tournoment.CountPlay = 0;
    m_services.sync.SendRequestOnQuit();
    NewGame2048();
}

bool LevelPanel::payEntry()
{
    if (m_profile.coin >= entryFee)
        return m_menu.spendCoins(entryFee);
    m_services.toast.positive("سکه کافی نداری...برو فروشگاه", 3s);
    offerVip();
    return false;
}

void LevelPanel::offerVip()
{
    m_menu.OpenActivityUser(menu::pages::needsVip);
}

void LevelPanel::click_submit2048()
{
    // Winning is enough, so a level can be submitted with moves left. Once the panel is closed, a
    // second click does nothing.
    if (!isShown() || !isWon())
        return;
    // Saved before closepanel2048 emits left, because the path then reads the new level from here.
    m_gameData.tournoment.Level = m_level + 1;
    m_gameData.tournoment.CountPlay = 0;
    m_profile.Tutorial2048 = true;
    m_services.sync.SendRequestOnQuit();

    BottleCounts bottles;
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id)
        bottles[id] = m_game->bottlesMade(id);
    // An active booster doubles the score, so 1200 is sent as 2400.
    InsertLeaderboard(m_profile.TypeBooster > 0 ? score() * 2 : score(), bottles);
    closepanel2048();
}

// Both parameters are taken by value, since the coroutine can still be waiting after
// click_submit2048 has returned.
platform::Task<> LevelPanel::InsertLeaderboard(int score, BottleCounts bottles)
{
    co_await m_life(
        m_ports.scores->InsertLeaderboard(core::GameId::Tournament, m_profile.profileId, score, m_date));
    m_ports.missions->saveMission(core::MissionId::TournamentScore, score);
    m_ports.scores->Insertcash(competitionPoints);
    m_inventory.add(bottles);
}

void LevelPanel::closepanel2048()
{
    close();
    emit left();
}

} // namespace tournaments

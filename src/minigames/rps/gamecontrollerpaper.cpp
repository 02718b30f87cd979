/*
 * Runs rock-paper-scissors against the clock, through the phases Idle, Starting, Playing and
 * Finished. While playing, runTimerBar() counts down alongside a loop of hands: cpuMove() shows
 * the computer's, OnFooterBtns() takes the answer, checkResult() judges it and tail() clears the
 * table and calls cpuMove() again. Delays go through m_round, so cancelling it stops the timer and
 * all pending steps together. setGameFinish() pays for the score, after which a rewarded advert
 * can start another game.
 */
#include "minigames/rps/gamecontrollerpaper.h"

#include "core/account/profilesync.h"
#include "core/notices/credit.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "minigames/screenids.h"
#include "platform/device/preferences.h"
#include "platform/random.h"
#include "wire/capped.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(rpsLog, "velqora.rps")

namespace minigames {

namespace {

constexpr char bestScoreKey[] = "bestScore";
constexpr int recordForXp = 70;
// Indexed by the rps::Result in checkResult(), so the order must match its values.
const std::array sounds{"rps_draw", "rps_win", "rps_lose"};

} // namespace

GameControllerpaper::GameControllerpaper(core::Services &services)
    : Controller(services, screens::rockPaperScissors, "Minigames/rps/RpsView.qml"),
      m_round(services.scheduler)
{
}

int GameControllerpaper::bestScore() const
{
    return m_services.preferences.number(bestScoreKey);
}

QVariantList GameControllerpaper::footerOrder() const
{
    return {m_footer[0], m_footer[1], m_footer[2]};
}

void GameControllerpaper::onShown()
{
    reset();
    m_phase = Idle;
    m_footerShown = false;
    emit changed();
    emit handsChanged();
}

void GameControllerpaper::onHidden()
{
    m_round.cancel();
}

void GameControllerpaper::reset()
{
    // Cancelled first, so that no delayed step of the old game touches the fresh values. The phase
    // and the visibility of the buttons are left for the caller to set.
    m_round.cancel();
    score = 0;
    scoreStreak = 0;
    remainingTime = availableTime;
    m_record = false;
    m_creditedChats = 0;
    m_cpuOut = m_playerOut = cpuHandInsideScene = m_moved = false;
    cpuHandIndex = playerHandIndex = 0;
    emit ticked();
}

void GameControllerpaper::OnStartBtn()
{
    if (m_phase != Idle)
        return;
    if (m_profile.coin <= 0) {
        m_services.toast.positive("سکه کافی نداری...برو فروشگاه", 3s);
        return;
    }
    // Leaves Idle at once, so a second tap is turned away above and cannot take another coin.
    startTheGame();
    m_footerShown = true;
    emit handsChanged();
    m_profile.coin -= 1;
    m_services.save.SetProfile();
}

void GameControllerpaper::startTheGame()
{
    m_phase = Starting;
    emit changed();
    m_round.after(1s, [this] {
        m_phase = Playing;
        emit changed();
        runTimerBar();
        cpuMove();
    });
}

platform::Task<> GameControllerpaper::runTimerBar()
{
    platform::Duration last = m_services.scheduler.elapsed();
    for (;;) {
        // Also catches time lost to a wrong answer, since that is taken off between two frames.
        if (remainingTime <= 0) {
            remainingTime = 0;
            emit ticked();
            setGameFinish();
            co_return;
        }
        // A bonus cannot lift the time above a full bar; what goes beyond is cut off here.
        remainingTime = std::min(remainingTime, availableTime);
        co_await m_round.delay(frame);
        const platform::Duration now = m_services.scheduler.elapsed();
        // Uses the time that really passed instead of counting frames, so slow frames do not
        // lengthen the game. A difference of 40 takes off 0.04.
        remainingTime -= double((now - last).count()) / 1000;
        last = now;
        emit ticked();
    }
}

platform::Task<> GameControllerpaper::cpuMove()
{
    // The call from tail() is delayed, and the time may have run out in between.
    if (m_phase != Playing)
        co_return;
    cpuHandIndex = m_services.random.range(0, 3);
    m_cpuOut = true;
    m_moved = false;
    emit handsChanged();
    co_await m_round.delay(slideTime);
    // Set only after the slide, so a press while the hand is still coming in is ignored.
    cpuHandInsideScene = true;
}

void GameControllerpaper::OnFooterBtns(int hand)
{
    // One answer per hand of the computer, given once it is fully in view.
    if (m_phase != Playing || !cpuHandInsideScene || m_playerOut || m_moved || hand < 0 || hand > 2)
        return;
    // Stays set until the next cpuMove(). tail() clears m_playerOut while the computer's hand
    // still counts as inside, and without this flag a second answer would be taken then.
    m_moved = true;
    FooterAnimation();
    playHand(hand);
}

platform::Task<> GameControllerpaper::playHand(int hand)
{
    playerHandIndex = hand;
    m_playerOut = true;
    emit handsChanged();
    co_await m_round.delay(750ms);
    checkResult(playerHandIndex, cpuHandIndex);
}

void GameControllerpaper::checkResult(int player, int computer)
{
    qCDebug(rpsLog) << "player" << player << "computer" << computer;
    const rps::Result result = rps::judge(player, computer);
    emit judged(result);
    m_round.after(100ms, [this, result] { m_services.audio.PlaySoundEffect(sounds[result]); });
    // A draw changes neither score nor time, so the table is cleared at once, without the wait
    // below.
    if (result == rps::Draw)
        return tail();
    m_round.after(100ms, [this, result] {
        if (result == rps::Win) {
            // The points follow from the streak before this win, and the streak stops at 3, so
            // wins from zero are paid for 0, 1, 2, 3 and then 3 again.
            setScore(rps::pointsAfter(scoreStreak));
            scoreStreak = std::min(scoreStreak + 1, 3);
            remainingTime += bonusTime;
        } else {
            remainingTime -= lossTime;
        }
        emit changed();
        emit ticked();
        tail();
    });
}

void GameControllerpaper::tail()
{
    m_cpuOut = m_playerOut = false;
    FooterAnimation();
    emit handsChanged();
    m_round.after(slideTime, [this] { cpuHandInsideScene = false; });
    m_round.after(500ms, [this] { cpuMove(); });
}

// Toggles the buttons. They are shuffled only while hidden, just before they return, so they never
// swap places in view: the call after an answer hides them, the one in tail() brings them back in
// a new order.
void GameControllerpaper::FooterAnimation()
{
    if (!m_footerShown) {
        for (std::size_t i = 0; i < m_footer.size(); ++i)
            std::swap(m_footer[i], m_footer[m_services.random.range(0, int(m_footer.size()))]);
    }
    m_footerShown = !m_footerShown;
    emit handsChanged();
}

void GameControllerpaper::setScore(int points)
{
    score = wire::cappedSum(score, points);
    qCDebug(rpsLog) << "score" << score;
    // The best score is stored during the game, so it is kept even if the player leaves before the
    // end.
    if (bestScore() < score)
        m_services.preferences.setNumber(bestScoreKey, score);
    emit changed();
}

void GameControllerpaper::setGameFinish()
{
    m_phase = Finished;
    m_footerShown = false;
    // setScore() has already stored a new best, so a record shows as equality: with a best of 40,
    // a score of 45 makes both 45. Merely reaching the old best counts as well.
    m_record = score >= bestScore();
    const int chats = rps::chatsFor(score);
    if (chats > 0)
        m_creditedChats = core::creditAndTell(m_services.toast, m_profile.CountMassage, chats,
                                              "<color=#FFE000>%1</color> چت دریافت کردی");
    emit changed();
    emit handsChanged();
    if (chats <= 0)
        return;
    m_services.save.SetProfile();
    // Exactly 70 still goes to the other branch; the extra reward starts at 71.
    if (score > recordForXp) {
        m_ports.rewards->setXP(1);
        m_ports.scores->Insertcash(1);
    } else {
        m_services.sync.SendRequestOnQuit();
    }
}

void GameControllerpaper::click_paper_video()
{
    if (m_phase != Finished)
        return;
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::RockPaperScissors, [this] { getRewrad(); });
}

void GameControllerpaper::getRewrad()
{
    // The advert ends later, when the player may have left or a new game may have begun. The
    // second case also keeps a repeated callback from restarting it.
    if (!isShown() || m_phase != Finished)
        return;
    reset();
    // The end panel hid the buttons; the new game needs them.
    m_footerShown = true;
    emit handsChanged();
    // Skips OnStartBtn(), so this game costs no coin.
    startTheGame();
}

void GameControllerpaper::leave()
{
    m_round.cancel();
    close();
}

} // namespace minigames

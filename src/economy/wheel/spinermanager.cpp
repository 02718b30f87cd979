/*
 * Runs the prize wheel from building its pieces to paying the prize. The phase moves from Ready
 * through Checking, Spinning, Revealing and Revealed to Collecting, and the player's actions test
 * it to decide whether they may act. The landing piece is drawn and saved as the wheel starts to
 * turn, and pay() clears it; a result still saved at a later start is paid when the menu signals
 * that the clock is ready. Pieces, prize text and payment all depend on the player's TypeSpinner
 * tier.
 */
#include "economy/wheel/spinermanager.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/credit.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/products.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/content.h"
#include "platform/random.h"
#include "wire/capped.h"

using namespace std::chrono_literals;

namespace economy {

namespace {

struct WheelEntry {
    QString Label;
    QString Amount;
    QString emoji;
    double Chance = 100;
    QString prize; ///< What the result panel says.
    WIRE_RECORD(Label, Amount, emoji, Chance, prize)
};

struct WheelTier {
    QString title;
    QList<WheelEntry> Spinner;
    WIRE_RECORD(title, Spinner)
};

const QList<WheelTier> &wheels()
{
    // Loaded on first use and kept for the life of the program, so references to its entries stay
    // valid.
    static const auto all = platform::loadContent<QList<WheelTier>>("tables/prize_wheels.json");
    return all;
}

constexpr auto revealTime = 2s;
constexpr auto closingTime = 420ms;

} // namespace

SpinerManager::SpinerManager(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::prizeWheel, "Economy/wheel/PrizeWheelView.qml"), m_menu(menu)
{
    // A spin that the game did not live to pay is paid once the server's time is known.
    connect(&menu, &menu::MenuCanvasTransition::clockReady, this, [this] {
        // Copied because pay() resets the saved result to -1. Outside Ready the saved result may
        // belong to a spin in progress, which Endanim() pays; paying it here as well would give
        // the prize twice.
        const int unpaid = m_gameData.SpinnerResult;
        if (m_phase != Ready || unpaid < 0)
            return;
        pay(unpaid);
        m_services.toast.positive("جایزه‌ی گردونه‌ت رسید: " + prizeTextOf(unpaid), 3s);
    });
}

QString SpinerManager::caption() const
{
    switch (m_phase) {
    case Ready:
        return "بچرخون";
    case Revealed:
    case Collecting:
        return "دریافت";
    default:
        return "صبر کن";
    }
}

QString SpinerManager::prizePicture() const
{
    // Raised results name no piece of the wheel, so they are caught before the lookup by index.
    if (result == raisedCoins)
        return "🪙";
    if (result == raisedMessages)
        return "💬";
    return m_pieces.rows().value(result).icon;
}

QString SpinerManager::prizeText() const
{
    return prizeTextOf(result);
}

QString SpinerManager::prizeTextOf(int won) const
{
    const int tier = m_profile.TypeSpinner;
    if (won == raisedCoins || won == raisedMessages) {
        const WheelPrize prize = prizeOf(tier, won, false);
        return won == raisedCoins ? QString("%1 سکه").arg(prize.coins)
                                  : QString("%1 پیام").arg(prize.messages);
    }
    // A result of -1, before landing, gives an empty text, since value() returns a default entry
    // when out of range.
    return platform::entryAt(wheels(), tier).Spinner.value(won).prize;
}

void SpinerManager::onShown()
{
    result = -1;
    const WheelTier &tier = platform::entryAt(wheels(), m_profile.TypeSpinner);
    std::vector<WheelPiece2> pieces;
    QList<WheelPieceRow> rows;
    for (const WheelEntry &entry : tier.Spinner) {
        pieces.push_back({entry.emoji, entry.Label, entry.Amount, entry.Chance});
        rows.append({entry.emoji, entry.Label, entry.Amount});
    }
    pk.Startwheel(std::move(pieces));
    m_pieces.assign(rows);
    m_title = tier.title;
    emit wheelBuilt();
    setPhase(Ready);
}

platform::Task<> SpinerManager::spin()
{
    if (m_phase == Revealed)
        co_return collect();
    // A wheel without pieces would pay for a piece that nobody saw.
    if (m_phase != Ready || pk.wheelPieces().empty())
        co_return;

    // Set before the first wait, so a second press during the check finds a phase other than Ready
    // and does nothing.
    setPhase(Checking);
    bool reachable = false;
    {
        const auto busy = m_services.busy.hold();
        reachable = co_await m_visit(m_services.api.CheckInternet());
    }
    if (!reachable) {
        setPhase(Ready);
        co_return m_services.toast.negative("اینترنت خود رو بررسی کنید");
    }

    const SpinRewards::Landing landing = pk.Spin(m_services.random);
    m_ticks = WheelTicks(pk.halfPieceAngle());
    setPhase(Spinning);
    emit spinStarted(landing.angle, int(std::chrono::milliseconds(SpinRewards::spinDuration * 1s).count()));
    m_visit.after(200ms, [this] { m_services.audio.PlaySoundEffect("wheel_spin"); });
    // The spin counts from here, and its result is saved with it: a game that ends before paying it neither
    // spins again nor loses the prize.
    m_gameData.TimeSpinner = m_services.clock.NowTimeOrDevice();
    m_gameData.SpinnerResult = landing.index;
    m_services.save.Save();
    m_services.sync.SendRequestOnQuit();
    m_menu.progression.startTimerSpin();

    co_await m_visit.delay(SpinRewards::spinDuration * 1s);
    // Set only after landing, so prizeText and prizePicture can't give the prize away while the
    // wheel turns.
    result = landing.index;
    emit landed(result);
    setPhase(Revealing);
    co_await m_visit.delay(revealTime);
    setPhase(Revealed);
}

void SpinerManager::tick(double angle)
{
    if (m_phase == Spinning && m_ticks.passes(angle)) {
        m_services.audio.PlaySoundEffect("wheel_tick");
        emit ticked();
    }
}

void SpinerManager::ClickVideo()
{
    if (isVideoOffered())
        m_ports.adverts->ShowRewardedAd(core::RewardedKind::PrizeWheel, [this] { getRewrad(); });
}

void SpinerManager::getRewrad()
{
    // A video that ends after the prize was taken pays nothing more.
    if (!isVideoOffered())
        return;
    result = raised(result);
    // Saved before collecting, so if the game ends during the close, the raised prize is the one
    // paid at the next start.
    m_gameData.SpinnerResult = result;
    m_services.save.Save();
    emit changed();
    collect();
}

void SpinerManager::collect()
{
    setPhase(Collecting);
    m_ports.adverts->HideBannerAd();
    close();
    // Pays 420 ms after closing begins, on m_life instead of the m_visit that spin() waits on.
    m_life.after(closingTime, [this] { Endanim(); });
}

void SpinerManager::Closepanel()
{
    // Once a check or a spin has begun this does nothing; a won prize leaves through collect().
    if (m_phase != Ready)
        return;
    m_ports.adverts->HideBannerAd();
    close();
}

void SpinerManager::Endanim()
{
    // Replaces the time stored when the spin began, so the wait for the next spin counts from the
    // collection.
    m_gameData.TimeSpinner = m_services.clock.NowTimeOrDevice();
    pay(result);
    hide();
}

void SpinerManager::pay(int won)
{
    // The booster is read before a booster prize below can overwrite it, so the prize depends on
    // the one held until now.
    const WheelPrize prize = prizeOf(m_profile.TypeSpinner, won, m_profile.TypeBooster > 0);
    const QString now = m_services.clock.NowTimeOrDevice();
    m_gameData.SpinnerResult = -1;
    if (prize.offer > 0) {
        // StoreManager reads the offer and its start time to show the discount for two hours.
        m_profile.Type_off_package = prize.offer;
        m_gameData.TimeRewardSpinner = now;
    }
    if (prize.boosterHours > 0) {
        m_profile.TypeBooster = prize.boosterHours;
        m_gameData.TimeBooster = now;
    }
    // Keeps stickers already owned when the prize has none.
    m_profile.Sticker |= prize.sticker;
    if (!prize.note.isEmpty()) {
        wire::credit(m_profile.CountMassage, prize.messages);
        m_services.toast.positive(prize.note);
    } else if (prize.messages > 0) {
        core::creditAndTell(m_services.toast, m_profile.CountMassage, prize.messages,
                            " <color=#FFE000>%1</color>  چت گرفتی ");
    }
    // A grant writes the save file, which then holds the prize and the cleared result together.
    if (prize.product >= 0)
        m_ports.products->ProductPurchase(prize.product);
    if (prize.coins > 0)
        m_ports.rewards->grantCoins(prize.coins);
    if (prize.plus > 0)
        m_ports.rewards->grantPlus(prize.plus);
    // Saves directly only when no grant above did. A prize of messages alone has no product, coins
    // or plus, so without this neither the messages nor the cleared result would be written here.
    if (prize.product < 0 && prize.coins <= 0 && prize.plus <= 0)
        m_services.save.Save();

    m_menu.progression.startTimer2rewrad();
    m_menu.progression.startTimerBooster();
    m_menu.progression.startTimerSpin();
    m_ports.scores->Insertcash(1);
}

void SpinerManager::setPhase(Phase phase)
{
    m_phase = phase;
    emit changed();
}

} // namespace economy

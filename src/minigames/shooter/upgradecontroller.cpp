/*
 * Sells upgrade steps and single weapons for the coins in the shared shooter state. The getters
 * read that state afresh at each call, so nothing is cached here. Every purchase goes through
 * upgrade or buyWeapon, which check first, then change the state, then emit changed so that the
 * view reads all of it again.
 */
#include "minigames/shooter/upgradecontroller.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "minigames/screenids.h"
#include "minigames/shooter/shooterstate.h"
#include "platform/stage/stage.h"
#include "wire/capped.h"

#include <QLocale>

namespace minigames {

namespace {

QString grouped(qint64 number)
{
    // The C locale leaves out group separators by default; clearing the options brings them back,
    // so 12800 reads "12,800" whatever the player's own locale.
    QLocale invariant = QLocale::c();
    invariant.setNumberOptions({});
    return invariant.toString(number);
}

} // namespace

UpgradeController::UpgradeController(core::Services &services, ShooterState &state)
    : Controller(services, screens::shooterUpgrade, "Minigames/shooter/UpgradeView.qml"), m_state(state)
{
}

int UpgradeController::coins() const
{
    return m_state.coins.Coins();
}

int UpgradeController::ssLevel() const
{
    return m_state.data.Get_SS_Level();
}

int UpgradeController::bpLevel() const
{
    return m_state.data.Get_BP_Level();
}

QString UpgradeController::ssPrice() const
{
    return grouped(upgradePrice(ssLevel()));
}

QString UpgradeController::bpPrice() const
{
    return grouped(upgradePrice(bpLevel()));
}

bool UpgradeController::canUpgradeSS() const
{
    return affords(upgradePrice(ssLevel()));
}

bool UpgradeController::canUpgradeBP() const
{
    return affords(upgradePrice(bpLevel()));
}

int UpgradeController::missiles() const
{
    return m_state.items.Missiles();
}

int UpgradeController::bombs() const
{
    return m_state.items.Bombs();
}

int UpgradeController::lasers() const
{
    return m_state.items.Lasers();
}

int UpgradeController::MissilePrice() const
{
    return m_state.MissilePrice;
}

int UpgradeController::BombPrice() const
{
    return m_state.BombPrice;
}

int UpgradeController::LasserPrice() const
{
    return m_state.LasserPrice;
}

int UpgradeController::maxLevel()
{
    return DataController::Max_SS_Level;
}

bool UpgradeController::affords(qint64 price) const
{
    // A price of 100 needs at least 101 coins, so a purchase never empties the purse. The
    // comparison is made in 64 bits, which leaves room for prices beyond an int.
    return coins() > price;
}

void UpgradeController::Upgrade_SS()
{
    upgrade(ssLevel(), DataController::Max_SS_Level, &DataController::Increase_SS_Level);
}

void UpgradeController::Upgrade_BP()
{
    upgrade(bpLevel(), DataController::Max_BP_Level, &DataController::Increase_BP_Level);
}

void UpgradeController::upgrade(int level, int maxLevel, void (DataController::*increase)(int))
{
    // At the top a step is refused, and takes nothing.
    if (level >= maxLevel || !affords(upgradePrice(level)))
        return;
    m_state.sound.PlaySound(Sound::unlock);
    (m_state.data.*increase)(1);
    // level is a copy taken before the increase, so the step is charged at the price that was
    // checked, not at the next level's. The cast cannot overflow, because affords has shown the
    // price to be below an int's worth of coins.
    m_state.coins.RemoveCoins(int(upgradePrice(level)));
    emit changed();
}

void UpgradeController::buyWeapon(int price, int stock, void (*add)(ShooterState &))
{
    if (!affords(price))
        return;
    // A stock stops at the largest int, so a weapon that would pass it is not sold.
    if (!wire::fits(stock, 1))
        return m_services.toast.negative(core::messages::noRoom);
    m_state.coins.RemoveCoins(price);
    add(m_state);
    emit changed();
}

void UpgradeController::buyLasser()
{
    // The lambda captures nothing, as it must to convert to the plain function pointer; the state
    // comes in as its argument.
    buyWeapon(m_state.LasserPrice, lasers(), [](ShooterState &state) { state.items.AddLaser(1); });
}

void UpgradeController::buyBomb()
{
    buyWeapon(m_state.BombPrice, bombs(), [](ShooterState &state) { state.items.AddBomb(1); });
}

void UpgradeController::buyMissile()
{
    buyWeapon(m_state.MissilePrice, missiles(), [](ShooterState &state) { state.items.AddMissile(1); });
}

void UpgradeController::BackBtn()
{
    m_state.sound.PlaySound(Sound::button);
    m_stage.transition(id(), screens::ballShooter);
}

} // namespace minigames

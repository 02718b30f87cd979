/*
 * Trades coins for chats: the slider sets coin, and BtnConvert moves that amount from one profile
 * counter to the other, saves, closes and syncs. converted allows this once until the next
 * onShown, and goShop makes onHidden open the store after the panel has gone.
 */
#include "economy/converter/tarazocontroller.h"

#include "core/account/profilesync.h"
#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "ui/text/labeltext.h"
#include "wire/capped.h"

#include <cmath>

namespace economy {

TarazoController::TarazoController(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::converter, "Economy/converter/ConverterView.qml"), m_menu(menu)
{
    connect(&services.save, &core::SaveSystem::profileChanged, this, &TarazoController::changed);
}

int TarazoController::balance() const
{
    // A negative coin count shows as 0, so the slider's upper limit takes no negative balance from
    // here.
    return std::max(0, m_profile.coin);
}

void TarazoController::onShown()
{
    converted = false;
    goShop = false;
    OnSliderValueChanged(0);
}

void TarazoController::onHidden()
{
    if (goShop)
        m_menu.OpenStore(menu::StoreTab::Coins);
}

void TarazoController::OnSliderValueChanged(double value)
{
    // Chats stop at the largest int, so no coin goes for a chat that would not fit.
    const int room = wire::roomIn(m_profile.CountMassage);
    // With 30 coins and room to spare, 12.7 gives 12 and 45 gives 30.
    coin = std::clamp(int(std::trunc(value)), 0, std::min(balance(), room));
    emit changed();
}

void TarazoController::BtnConvert()
{
    if (coin == 0)
        return m_services.toast.negative("تعداد چت انتخابی صفر است");
    if (coin < 0 || converted)
        return;
    // Read again now: coins may have been spent elsewhere since the slider moved.
    if (m_profile.coin < coin)
        return m_services.toast.negative("سکه کافی نداری");

    // Set before anything changes, so a second press cannot spend again.
    converted = true;
    const int chat = coin;
    m_profile.coin -= coin;
    m_profile.CountMassage = wire::cappedSum(m_profile.CountMassage, chat);
    m_services.save.SetProfile();
    close();
    m_services.toast.colored(" <color=#FFE000>" + ui::grouped(chat) + "</color>  چت دریافت کردی ");
    m_services.sync.SendRequestOnQuit();
}

void TarazoController::BtnShop()
{
    // Has to be set before close, as onHidden reads it.
    goShop = true;
    close();
}

void TarazoController::Btnchat()
{
    m_menu.OpenActivityUser(menu::pages::chatHelp);
}

} // namespace economy

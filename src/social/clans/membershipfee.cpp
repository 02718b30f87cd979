/*
 * Checks and takes the price of a clan. mayPay() changes no balance, and payForClan() does not
 * look at the balance, so the check has to pass before the payment.
 */
#include "social/clans/membershipfee.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "social/pet/petrules.h"

namespace social {

bool mayPay(core::Services &services, menu::MenuCanvasTransition &menu, int level, const QString &tooLow,
            int price)
{
    const core::Profile &profile = services.save.profile;
    // The level is tested first, so a player who lacks both hears only about the level.
    if (profile.Level < level) {
        services.toast.negative(tooLow);
        menu.OpenActivityUser(menu::pages::levelTooLow);
        return false;
    }
    // VIP does not waive it.
    if (profile.coin < price) {
        // Having exactly the price is enough: 250 coins pay for 250.
        services.toast.negative(core::messages::notEnoughCoins);
        menu.offerVip();
        return false;
    }
    return true;
}

void payForClan(core::Services &services, int price)
{
    services.save.gameData.petMission.task = pet::freshTasks();
    services.save.profile.coin -= price;
    services.save.SetProfile();
}

} // namespace social

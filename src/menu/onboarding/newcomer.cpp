/*
 * Fills the given state with a newcomer's opening values and leaves saving it to the caller.
 */
#include "menu/onboarding/newcomer.h"

#include "core/state/datakeeper.h"
#include "wire/timetext.h"

#include <algorithm>

namespace menu {

namespace {

constexpr int startingCoins = 25;
constexpr int startingMessages = 50;

} // namespace

void giveStartingValues(core::DataKeeper &state, const QString &name, int avatar)
{
    core::Profile &profile = state.Profile;
    profile.displayName = name;
    profile.imageUrl = avatar;
    profile.hasData = true;
    profile.CountEnter = 0;
    profile.Policy = false;
    profile.TutorialNew = false;
    // The starting amounts are a floor, not a gift on top: 10 messages become 50, while 80 stay
    // 80. A balance the profile already holds is therefore never lowered.
    profile.CountMassage = std::max(profile.CountMassage, startingMessages);
    profile.coin = std::max(profile.coin, startingCoins);
    state.CustomPlayers.append({name, avatar});

    // The loop goes over pointers so that it overwrites the fields of the state themselves.
    for (QString *time : {&state.TimeUnlimitedPackLock, &state.TimeRewardcoin, &state.TimeRewardVideoCoin,
                          &state.TimeSpinner, &state.TimeDaily, &state.TimeRewardSpinner, &state.TimeVip,
                          &state.TimeMissionPet, &state.TimeBooster})
        *time = wire::resetTime;
}

} // namespace menu

#include "menu/onboarding/newcomer.h"

#include "core/state/datakeeper.h"
#include "wire/timetext.h"

#include <algorithm>

namespace menu {

namespace {

constexpr int minNameLetters = 3;
constexpr int maxNameLetters = 15;
constexpr int startingCoins = 25;
constexpr int startingMessages = 50;

} // namespace

QString nameError(const QString &name)
{
    const auto letters = std::ranges::count_if(name, [](QChar c) { return !c.isSpace(); });
    if (letters < minNameLetters)
        return "اسمت حداقل 3 حرف باشه";
    if (letters > maxNameLetters)
        return "اسمت بیشتر از 15 حرف نباشه";
    return {};
}

void giveStartingValues(core::DataKeeper &state, const QString &name, int avatar)
{
    core::Profile &profile = state.Profile;
    profile.displayName = name;
    profile.imageUrl = avatar;
    profile.hasData = true;
    profile.CountEnter = 0;
    profile.Policy = false;
    profile.TutorialNew = false;
    profile.CountMassage = std::max(profile.CountMassage, startingMessages);
    profile.coin = std::max(profile.coin, startingCoins);
    state.CustomPlayers.append({name, avatar});

    for (QString *time : {&state.TimeUnlimitedPackLock, &state.TimeRewardcoin, &state.TimeRewardVideoCoin,
                          &state.TimeSpinner, &state.TimeDaily, &state.TimeRewardSpinner, &state.TimeVip,
                          &state.TimeMissionlabubu, &state.TimeBooster})
        *time = wire::resetTime;
}

} // namespace menu

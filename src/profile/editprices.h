#pragma once

#include "core/clock/serverclock.h"
#include "core/services.h"
#include "core/state/savesystem.h"

namespace profile {

/// The edits that cost coins, with their prices.
enum class Edit { Name = 15, Photo = 20, Avatar = 25 };

/// A VIP player edits for free.
inline int priceOf(Edit edit, const core::Services &services)
{
    return services.clock.isVip() ? 0 : int(edit);
}

inline bool canAfford(Edit edit, const core::Services &services)
{
    return services.save.profile.coin >= priceOf(edit, services);
}

/// For once the server has accepted the edit.
inline void payFor(Edit edit, core::Services &services)
{
    services.save.profile.coin -= priceOf(edit, services);
    services.save.SetProfile();
}

} // namespace profile

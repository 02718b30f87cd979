#pragma once

#include <span>

namespace economy {

/// What one product gives.
struct Grant {
    /// Where the product is sold, which decides what else happens with it.
    enum Handler { Store, Menu, Daily, Sticker, Vip };

    Handler handler = Store;
    int coins = 0;
    int messages = 0;
    bool removesAdverts = false;
    bool opensPacks = false;
    int supporterTier = 0;
    int boosterHours = 0;
    int wheelTier = 0;
    int vipPlan = 0; ///< As in `Profile::TypeVip`.
};

/// By product number.
std::span<const Grant> grantTable();

} // namespace economy

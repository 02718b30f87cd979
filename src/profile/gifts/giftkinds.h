#pragma once

#include "wire/transfers.h"

#include <QString>

namespace core {
struct Profile;
}

namespace profile {

// A kind that this version does not know has no label, and grants nothing.
QString giftLabel(int kind);
QString giftPicture(int kind);

/// How the list of received gifts names one.
QString giftText(int kind, int amount);

/// The `Profile::TypeVip` that a gift starts; 0 for every other gift.
int vipTypeOf(int kind);

/// Whether a gift of coins, chats or plus fits below the largest int; any other kind always fits.
bool fitsInProfile(const core::Profile &profile, int plus, int kind, int amount);
/// Applies a gift that changes nothing but the profile, and says whether it was one.
bool grantToProfile(core::Profile &profile, int kind, int amount);

} // namespace profile

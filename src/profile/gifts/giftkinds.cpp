/*
 * Maps the number of a gift kind to its label, picture, subscription type and effect on the
 * profile. Plus and subscriptions lie outside what grantToProfile() applies, so its caller must
 * handle them itself. Unknown numbers are accepted: they get an empty label, a default picture and
 * no grant.
 */
#include "profile/gifts/giftkinds.h"

#include "core/state/profile.h"
#include "wire/capped.h"

using wire::TransferKind;

namespace profile {

namespace {

struct Look {
    const char *label;
    const char *picture;
};

// Indexed directly by the kind's number, so the entries must keep the order of wire::TransferKind.
constexpr std::array<Look, wire::transferKindCount> looks{{
    {"سکه دریافتی", "🪙"},
    {"چت دریافتی", "💬"},
    {"حذف آگهی", "🚫"},
    {"حامی الماس", "badges/diamond"},
    {"حامی طلایی", "badges/gold"},
    {"حامی نقره ای", "badges/silver"},
    {"استیکر رایگان", "🥳"},
    {"پلاس دریافتی", "💎"},
    {"اشتراک 1 ماهه", "badges/vip"},
    {"اشتراک 3 ماهه", "badges/vip"},
    {"اشتراک 6 ماهه", "badges/vip"},
}};

// Stored in the profile's Donate, so the numbers matter: silver is 1, gold 2 and diamond 3.
enum SupporterTier { Silver = 1, Gold, Diamond };

bool isKnown(int kind)
{
    return kind >= 0 && kind < wire::transferKindCount;
}

} // namespace

QString giftLabel(int kind)
{
    return isKnown(kind) ? looks[kind].label : "";
}

QString giftPicture(int kind)
{
    return isKnown(kind) ? looks[kind].picture : "🎁";
}

QString giftText(int kind, int amount)
{
    // Coins with an amount of 500 read as 500 and the label; subscriptions show the label alone.
    const bool isCounted = isKnown(kind) && vipTypeOf(kind) == 0;
    return isCounted ? QString::number(amount) + ' ' + giftLabel(kind) : giftLabel(kind);
}

int vipTypeOf(int kind)
{
    // Subscription kinds have to be consecutive and last in the enum: the one-month kind gives 1,
    // the next 2, and every known kind after it counts as a subscription.
    const int first = int(TransferKind::VipOneMonth);
    return isKnown(kind) && kind >= first ? kind - first + 1 : 0;
}

bool fitsInProfile(const core::Profile &profile, int plus, int kind, int amount)
{
    switch (TransferKind(kind)) {
    case TransferKind::Coins:
        return wire::fits(profile.coin, amount);
    case TransferKind::Messages:
        return wire::fits(profile.CountMassage, amount);
    case TransferKind::Plus:
        return wire::fits(plus, amount);
    default:
        return true;
    }
}

bool grantToProfile(core::Profile &profile, int kind, int amount)
{
    switch (TransferKind(kind)) {
    case TransferKind::Coins:
        profile.coin = wire::cappedSum(profile.coin, amount);
        break;
    case TransferKind::Messages:
        profile.CountMassage = wire::cappedSum(profile.CountMassage, amount);
        break;
    case TransferKind::RemoveAds:
        profile.RemoveAds = true;
        break;
    case TransferKind::DiamondSupporter:
        profile.Donate = Diamond;
        break;
    case TransferKind::GoldSupporter:
        profile.Donate = Gold;
        break;
    case TransferKind::SilverSupporter:
        profile.Donate = Silver;
        break;
    case TransferKind::Stickers:
        profile.Sticker = true;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace profile

#pragma once

// The numbers of the transfer log, through which gifts travel.
namespace wire {

enum class TransferKind {
    Coins,
    Messages,
    RemoveAds,
    DiamondSupporter,
    GoldSupporter,
    SilverSupporter,
    Stickers,
    Plus,
    VipOneMonth,
    VipThreeMonths,
    VipSixMonths,
};

inline constexpr int transferKindCount = int(TransferKind::VipSixMonths) + 1;

enum class TransferStatus {
    Waiting,    ///< A player's coins, until an administrator approves them.
    Delivered,  ///< For the receiver to claim.
    Invitation, ///< The reward for inviting a newcomer, which waits for approval too.
};

inline constexpr int minCoinGift = 10;
inline constexpr int maxCoinGift = 200;
inline constexpr int coinGiftStep = 10;
/// What the VIP gift files: the plan itself says how long it lasts.
inline constexpr int vipGiftAmount = 1;
inline constexpr int coinGiftIntervalSeconds = 240;
inline constexpr int invitationCoins = 50;

} // namespace wire

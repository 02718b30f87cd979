#pragma once

// The kinds of notice between players, which the receiver shows and the hub checks against who sends them.
namespace wire {

enum class NoticeKind {
    ProfileVisited = 1,
    FriendRequest,
    RequestAnswered,
    PrivateMessage,
    PictureReviewed,
    CoinsSent,
    VipGift,
};

} // namespace wire

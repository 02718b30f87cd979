#pragma once

#include <QString>

namespace core {

enum class NoticeKind {
    ProfileVisited = 1,
    FriendRequest,
    RequestAnswered,
    PrivateMessage,
    PictureReviewed,
    CoinsSent,
    VipGift,
};

class Notices
{
public:
    virtual ~Notices() = default;

    virtual void SendNotif(const QString &title, const QString &text, int targetProfileId,
                           NoticeKind kind) = 0;
};

} // namespace core

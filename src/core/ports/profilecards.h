#pragma once

#include <QString>

namespace core {

/// What a list knows of the player whose card it opens.
struct FreindRequest {
    int ProfileId = 0;
    int avatar = 0;
    int Hami = 0; ///< -1 makes the card ask the server.
    int Vip = 0;
    QString DateVip;
    int Level = 0;
    QString InviteCode;
    QString Username;
    QString urlImage;
};

class ProfileCards
{
public:
    enum class Origin { List, ChatRoom };

    virtual ~ProfileCards() = default;

    virtual void OpenFreindsPanel(const FreindRequest &request, Origin origin) = 0;
};

} // namespace core

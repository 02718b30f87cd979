#pragma once

namespace core {

/// The chat room screen. A room is entered through the menu hub, once the one that is open has been left.
class Rooms
{
public:
    virtual ~Rooms() = default;

    virtual void Leavechatroom() = 0;

    /// Leaves as the screen's own back button does.
    virtual void OnBackButton() = 0;
};

} // namespace core

#pragma once

namespace core {

/// The chat room screen. A room is entered through the menu hub.
class Rooms
{
public:
    virtual ~Rooms() = default;

    virtual void Leavechatroom() = 0;

    /// Leaves as the screen's own back button does.
    virtual void OnBackButton() = 0;
};

} // namespace core

#pragma once

namespace core {

class Countdown;

/// The clan's own doings inside its chat room. They concern the clan in the menu's focus, and the room
/// shows their results once the menu announces `focusChanged`.
class ClanRoom
{
public:
    virtual ~ClanRoom() = default;

    /// The room has opened: fetches the server's time and starts the potion countdown.
    virtual void Timers() = 0;
    /// The room has closed: stops the countdown and hides the pet panel.
    virtual void leaveClanRoom() = 0;
    /// The wait until the pet may be fed again. Null where there is no pet.
    virtual Countdown *potionCountdown() = 0;

    virtual void BtnJoinGroup() = 0;
    /// The members' button, where a visitor has the join button.
    virtual void startGame() = 0;
    /// Opens the pet panel, once the countdown has run out.
    virtual void clickbtnBottle() = 0;
};

} // namespace core

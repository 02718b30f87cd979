#pragma once

#include "core/ports/clanroom.h"

namespace app {

/// The far end of each port that no feature implements.
struct UnconnectedPorts : core::ClanRoom {
    void Timers() override {}
    void leaveClanRoom() override {}
    core::Countdown *potionCountdown() override { return nullptr; }
    void BtnJoinGroup() override {}
    void startGame() override {}
    void clickbtnBottle() override {}
};

} // namespace app

#pragma once

#include "core/ports/profilecards.h"
#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// What a card can do to its player. An action keeps the player it began with, and outlasts the card.
class CardActions
{
public:
    CardActions(core::Services &services, menu::MenuCanvasTransition &menu);

    /// Where a request between the two now waits for an answer, says so to whatever shows them.
    platform::Task<> RequsetFreinds(core::FreindRequest player);

    /// Asks the player first.
    void Report(int profileId);

    platform::Task<> BanUserbyProfileId(int profileId);

private:
    bool mayAsk();
    void onAsked(const core::FreindRequest &player);

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    platform::Scope m_life;
};

} // namespace social

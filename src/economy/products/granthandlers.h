#pragma once

#include "economy/products/granttable.h"

namespace core {
struct Profile;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// Gives the player what a row of the grant table says, and tells them so.
class GrantHandlers
{
public:
    GrantHandlers(core::Services &services, menu::MenuCanvasTransition &menu);

    void apply(const Grant &grant);

private:
    void OnPurchaseSuccess(Grant grant);
    void StickerPurchaseSuccess();
    void giveVip(int plan);
    void giveMessages(const Grant &grant);
    void giveUnlocks(const Grant &grant);
    void giveBooster(int hours);
    void markBundleTaken();

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    core::Profile &m_profile;
};

} // namespace economy

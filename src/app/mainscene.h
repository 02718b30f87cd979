/*
 * Owns the inventory, the menu and the feature objects for one load of the main scene, all built
 * on the same services. The features take the menu by reference, and two of them also share the
 * inventory. Declaration order therefore matters: what is passed on is declared first, and
 * destruction in reverse order removes the features before the menu and the inventory.
 */
#pragma once

#include "chat/chat.h"
#include "core/inventory/bottleinventory.h"
#include "economy/economy.h"
#include "menu/home/home.h"
#include "menu/menucanvastransition.h"
#include "menu/onboarding/tutorialmanager.h"
#include "menu/settings/settingcanvas.h"
#include "menu/update/updatemanager.h"
#include "minigames/minigames.h"
#include "partygame/partygame.h"
#include "profile/profiles.h"
#include "social/social.h"
#include "tournaments/tournaments.h"

namespace app {

/// Builds the menu and every feature, and connects their ports. Reloading the scene builds a new one.
class MainScene
{
public:
    MainScene(core::Services &services, const core::ApplicationQuit &app);
    ~MainScene();

    menu::MenuCanvasTransition &menu() { return m_menu; }

private:
    core::Services &m_services;
    core::BottleInventory m_inventory{m_services};
    // Has no initializer here because it also needs the quit object, which only the constructor
    // receives.
    menu::MenuCanvasTransition m_menu;
    menu::Home m_home{m_services, m_menu};
    menu::TutorialManager m_onboarding{m_services, m_menu};
    menu::SettingCanvas m_settings{m_services, m_menu};
    menu::UpdateManager m_updates{m_services, m_menu};

    chat::Chat m_chat{m_services, m_menu};
    economy::Economy m_economy{m_services, m_menu};
    partygame::PartyGame m_partyGame{m_services, m_menu};
    social::Social m_social{m_services, m_menu, m_inventory};
    profile::Profiles m_profiles{m_services, m_menu};
    tournaments::Tournaments m_tournaments{m_services, m_menu, m_inventory};
    minigames::Minigames m_minigames{m_services, m_menu};
};

} // namespace app

/*
 * Plays the blocked sound and asks for a profile sync each time the ban panel is shown.
 */
#include "menu/online/banpanel.h"

#include "core/account/profilesync.h"
#include "core/sound/audiomanager.h"

namespace menu {

BanPanel::BanPanel(core::Services &services) : Controller(services, "panel_Ban", "Menu/online/BanView.qml") {}

void BanPanel::onShown()
{
    m_services.audio.PlaySoundEffect("blocked");
    m_services.sync.SendRequestOnQuit();
}

} // namespace menu

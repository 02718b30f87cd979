/*
 * Records that the player accepted the rules, saves the profile and closes the panel; without the
 * tick it only shows a toast.
 */
#include "menu/online/policypanel.h"

#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"

namespace menu {

PolicyPanel::PolicyPanel(core::Services &services)
    : Controller(services, "panel_policy", "Menu/online/PolicyView.qml")
{
}

void PolicyPanel::onPolicyButton(bool ticked)
{
    if (!ticked)
        return m_services.toast.negative("لطفا گزینه قبول قوانین را تایید کنید");
    m_profile.Policy = true;
    m_services.save.SetProfile();
    close();
}

} // namespace menu

/*
 * Compares the saved level with the lock's, where reaching it exactly is enough; below it, shows
 * the lock's message for three seconds and opens the levelTooLow page.
 */
#include "social/levellock.h"

#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;

namespace social {

bool LevelLock::admits(core::Services &services, menu::MenuCanvasTransition &menu) const
{
    if (services.save.profile.Level >= level)
        return true;
    services.toast.negative(message, 3s);
    menu.OpenActivityUser(menu::pages::levelTooLow);
    return false;
}

} // namespace social

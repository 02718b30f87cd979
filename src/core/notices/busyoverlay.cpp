/*
 * Counts the holds on the overlay and hides it when the last is gone.
 */
#include "core/notices/busyoverlay.h"

using namespace platform;

namespace core {

BusyOverlay::BusyOverlay(Stage &stage)
    : Screen(stage, "loadingPanel", "Core/notices/BusyView.qml", Layer::Busy)
{
}

BusyOverlay::Hold BusyOverlay::hold()
{
    ++m_holds;
    show();
    // The QPointer lets a hold outlive the overlay.
    return Hold(this, [overlay = QPointer(this)](void *) {
        if (overlay && --overlay->m_holds == 0)
            overlay->hide();
    });
}

} // namespace core

#include "platform/stage/backcatcher.h"

namespace platform {

namespace {

// Orders the catchers of all views by when each became active; only the main thread touches it.
quint64 activations = 0;

} // namespace

void BackCatcher::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        m_since = ++activations;
    emit activeChanged();
}

BackCatcher *BackCatcher::topIn(QQuickItem &view)
{
    BackCatcher *top = nullptr;
    for (BackCatcher *catcher : view.findChildren<BackCatcher *>()) {
        if (catcher->isActive() && catcher->isVisible() && (!top || catcher->since() > top->since()))
            top = catcher;
    }
    return top;
}

} // namespace platform

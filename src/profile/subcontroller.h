/*
 * Gives the editors of the profile screen their common ground: the services, the menu, the saved
 * profile and a scope for their awaited work.
 */
#pragma once

#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/async/scope.h"
#include "platform/provided.h"

namespace menu {
class MenuCanvasTransition;
}

namespace profile {

/// Runs one area of the profile screen.
class Subcontroller : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Subcontroller(core::Services &services, menu::MenuCanvasTransition &menu)
        : m_services(services), m_menu(menu), m_profile(services.save.profile), m_life(services.scheduler)
    {
    }

protected:
    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    // Refers to the saved profile itself, so an assignment is seen by its other readers.
    core::Profile &m_profile;
    platform::Scope m_life;
};

} // namespace profile

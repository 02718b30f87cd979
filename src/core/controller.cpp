/*
 * Passes the screen's identity to Screen and keeps references into the services, which must
 * therefore outlive the controller.
 */
#include "core/controller.h"

#include "core/state/savesystem.h"

namespace core {

Controller::Controller(Services &services, QString id, QString view, platform::Layer layer)
    : Screen(services.stage, std::move(id), std::move(view), layer),
      m_services(services),
      m_ports(services.ports),
      m_gameData(services.save.gameData),
      m_profile(services.save.profile)
{
}

} // namespace core

#pragma once

#include "core/ports/ports.h"
#include "core/services.h"
#include "platform/stage/screen.h"

namespace core {

struct GameData;
struct Profile;

/// A screen of the main scene, with the services at hand.
class Controller : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER

public:
    Controller(Services &services, QString id, QString view,
               platform::Layer layer = platform::Layer::Screens);

protected:
    Services &m_services;
    const Ports &m_ports;
    GameData &m_gameData;
    Profile &m_profile;
};

} // namespace core

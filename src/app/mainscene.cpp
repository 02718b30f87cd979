#include "app/mainscene.h"

namespace app {

MainScene::MainScene(core::Services &services, const core::ApplicationQuit &app)
    : m_services(services), m_menu(services, app)
{
    core::Ports &ports = services.ports;
    m_economy.connectPorts(ports);

    m_chat.serve(ports);

    ports.clanRoom = &m_social.clanRoom();
    ports.profileCards = &m_social.profileCards();
}

MainScene::~MainScene()
{
    m_services.ports = {};
}

} // namespace app

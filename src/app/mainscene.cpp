#include "app/mainscene.h"

namespace app {

MainScene::MainScene(core::Services &services, const core::ApplicationQuit &app)
    : m_services(services), m_menu(services, app)
{
    core::Ports &ports = services.ports;
    ports.adverts = &m_unconnected;
    ports.products = &m_unconnected;
    ports.rewards = &m_unconnected;
    ports.missions = &m_unconnected;
    ports.scores = &m_unconnected;

    m_chat.serve(ports);

    ports.rooms = &m_unconnected;
    ports.clanRoom = &m_unconnected;

    ports.profileCards = &m_unconnected;
}

MainScene::~MainScene()
{
    m_services.ports = {};
}

} // namespace app

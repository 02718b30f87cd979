/*
 * Hands the shared ports to the economy, chat and social features, and empties them before those
 * features are destroyed.
 */
#include "app/mainscene.h"

namespace app {

MainScene::MainScene(core::Services &services, const core::ApplicationQuit &app)
    : m_services(services), m_menu(services, app)
{
    core::Ports &ports = services.ports;
    m_economy.serve(ports);
    m_chat.serve(ports);
    m_social.serve(ports);
}

MainScene::~MainScene()
{
    m_services.ports = {};
}

} // namespace app

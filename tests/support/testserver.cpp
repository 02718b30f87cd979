/*
 * Runs the server on its own thread, and can stop and start it again over the same data directory.
 */
#include "support/testserver.h"

#include <QUrl>

namespace test {

TestServer::TestServer(const wire::Settings &settings)
    : m_config{.dataDirectory = m_directory.path().toStdString(), .local = true, .settings = settings},
      m_db(m_config.dataDirectory)
{
    start();
}

void TestServer::start()
{
    m_server = std::make_unique<server::Server>(m_config, m_clock);
    m_url = QString::fromStdString(m_server->url());
    // Keeps the port of the first start for later ones.
    m_config.port = QUrl(m_url).port();
    m_thread = std::thread([this] { m_server->run(); });
}

void TestServer::stop()
{
    if (!m_server)
        return;
    m_server->stop();
    // The thread runs inside the server object, so it must end before that is destroyed.
    m_thread.join();
    m_server.reset();
}

} // namespace test

#pragma once

#include "server/server.h"
#include "server/storage/database.h"

#include <QTemporaryDir>

#include <thread>

namespace test {

/// The real server, in local mode, on a thread of this process and with a clock that a test can move.
class TestServer
{
public:
    explicit TestServer(const wire::Settings &settings = {});
    ~TestServer() { stop(); }

    /// It comes back on the same port, with the same database.
    void start();
    void stop();

    QString url() const { return m_url; }
    QString directory() const { return m_directory.path(); }
    server::Clock &clock() { return m_clock; }
    /// A change holds from the next start on.
    server::Config &config() { return m_config; }

    /// A second connection to its database, to arrange and inspect what no route shows.
    server::Database &db() { return m_db; }

private:
    QTemporaryDir m_directory;
    server::Config m_config;
    server::Clock m_clock;
    server::Database m_db;
    QString m_url;
    std::unique_ptr<server::Server> m_server;
    std::thread m_thread;
};

} // namespace test

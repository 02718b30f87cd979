#pragma once

#include "server/accounts/accounts.h"
#include "server/accounts/idtokens.h"
#include "server/context.h"
#include "server/transport/eventloop.h"
#include "support/testserver.h"

namespace test {

/// What the server's functions are called with, over a test server's database and clock.
struct ServerContext {
    explicit ServerContext(TestServer &host) : host(host) {}

    TestServer &host;
    server::Config config{.dataDirectory = host.directory().toStdString()};
    server::EventLoop loop;
    server::Accounts accounts{host.db(), host.clock()};
    server::IdTokens idTokens{config, host.clock(), loop, host.db()};
    std::string url = host.url().toStdString();
    server::Context context{config, host.clock(), loop, host.db(), accounts, idTokens, url};
};

} // namespace test

#pragma once

#include "wire/settings.h"

#include <chrono>
#include <filesystem>

namespace server {

struct Config {
    std::filesystem::path dataDirectory;
    std::string host = "127.0.0.1";
    int port = 0; ///< 0 picks a free one.
    std::string certificateFile;
    std::string keyFile;
    std::string publicUrl; ///< Where players reach the server, if not where it listens.
    bool local = false;
    bool stopWhenUnused = false;
    wire::Settings settings;

    // A hub pings a connection to which it has nothing to say, and drops one that it does not hear from.
    std::chrono::milliseconds hubKeepAlive = std::chrono::seconds(15);
    std::chrono::milliseconds hubClientTimeout = std::chrono::seconds(60);
};

} // namespace server

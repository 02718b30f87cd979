#pragma once

#include "wire/settings.h"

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
};

} // namespace server

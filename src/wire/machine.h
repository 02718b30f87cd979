#pragma once

#include <filesystem>
#include <string_view>

namespace wire {

/// The folder with the content, fonts and sounds, in the build tree or in an installation.
const std::filesystem::path &resourceDirectory();

/// Plain HTTP is allowed with these hosts only.
bool isLoopback(std::string_view host);

/// Every connection is a file, and the default allows only about a thousand.
void raiseFileLimit();

/// A lock on a file that the system lifts when the process ends, however it ends.
class FileLock
{
public:
    explicit FileLock(const std::filesystem::path &path);
    FileLock(const FileLock &) = delete;
    ~FileLock();

    bool tryExclusive();
    void share();

private:
    int m_file;
};

// In a server's data directory: held by the one server, and shared by the games that use it.
inline constexpr char serverLockName[] = "server.lock";
inline constexpr char gamesLockName[] = "games.lock";

} // namespace wire

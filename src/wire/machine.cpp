/*
 * Wraps the Linux calls that find the program's data folder, tell loopback hosts apart, raise the
 * limit on open files and lock a file through a descriptor that the lock object owns.
 */
#include "wire/machine.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace wire {

const fs::path &resourceDirectory()
{
    // Worked out on the first call and then kept, so the returned reference stays valid.
    static const fs::path directory = [] {
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programs / "share/velqora";
        return fs::exists(beside) ? beside : programs.parent_path() / "share/velqora";
    }();
    return directory;
}

bool isLoopback(std::string_view host)
{
    in_addr address{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "::1" || host == "[::1]";
}

void raiseFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

FileLock::FileLock(const fs::path &path) : m_file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

FileLock::~FileLock()
{
    if (m_file >= 0)
        close(m_file);
}

bool FileLock::tryExclusive()
{
    // With LOCK_NB a lock held elsewhere gives false at once, whereas share() waits.
    return flock(m_file, LOCK_EX | LOCK_NB) == 0;
}

void FileLock::share()
{
    flock(m_file, LOCK_SH);
}

} // namespace wire

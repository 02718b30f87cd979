/*
 * Turns a process signal into a Qt signal by way of a pipe. A handler may call only
 * async-signal-safe functions, so it records the number and writes a byte; the notifier sees that
 * in the event loop and emits requested(). The number outlives the object, so that finish() can
 * still raise it.
 */
#include "platform/device/sessionend.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT};

std::atomic<int> firstSignal{0};
int wakeUp[2] = {-1, -1};

void onSignal(int number)
{
    if (int none = 0; !firstSignal.compare_exchange_strong(none, number)) {
        // The signal is blocked while its handler runs, so the raised one ends the process as the
        // handler returns.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &byte, 1);
}

} // namespace

SessionEnd::SessionEnd()
{
    // Non-blocking, so that a full pipe cannot hang the handler and the reading loop ends once the
    // pipe is empty.
    if (wakeUp[0] >= 0 || pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("Cannot watch for the end of the session");
    m_notifier = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (read(wakeUp[0], &byte, 1) > 0) {
        }
        emit requested();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : endingSignals) {
        struct sigaction before = {};
        sigaction(number, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

SessionEnd::~SessionEnd()
{
    // Handlers go first: one that ran after the close would write to a closed descriptor.
    for (const int number : endingSignals) {
        struct sigaction now = {};
        sigaction(number, nullptr, &now);
        if (now.sa_handler == onSignal)
            std::signal(number, SIG_DFL);
    }
    m_notifier.reset();
    close(wakeUp[0]);
    close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

void SessionEnd::finish()
{
    if (const int number = firstSignal.load(); number != 0) {
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
}

} // namespace platform

/*
 * Settles a result once, telling those who listen, and logs exceptions that leave a task.
 */
#include "platform/async/task.h"

#include <QLoggingCategory>

#include <utility>

namespace platform::detail {

namespace {
Q_LOGGING_CATEGORY(log, "velqora.task")
}

void Completion::settle(Status status)
{
    if (m_status != Status::Pending)
        return;
    m_status = status;
    // The list is moved out first, so a listener that adds another does not change the list being
    // walked.
    for (const auto &listener : std::exchange(m_listeners, {}))
        listener(status);
}

void logEscapedException()
{
    try {
        throw;
    } catch (const std::exception &error) {
        qCCritical(log) << "A task ended with an exception:" << error.what();
    }
}

} // namespace platform::detail

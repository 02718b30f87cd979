#include "support/waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace test {

void pumpUntil(const std::function<bool()> &condition, const QString &what)
{
    // Generous, because a loaded machine must not fail a test.
    const QDeadlineTimer deadline(std::chrono::seconds(40));
    for (;;) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return;
        if (deadline.hasExpired())
            throw std::runtime_error("Gave up waiting for " + what.toStdString());
        QThread::usleep(500);
    }
}

} // namespace test

#pragma once

#include "platform/async/scope.h"
#include "platform/provided.h"

namespace core {

/// "HH:MM:SS", the hours as many as there are.
QString clockText(int seconds);

/// Counts whole seconds down to zero.
class Countdown : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    /// A wait of 12 hours begins at 12:00:00 when it shows `TimeLeft`, and at 11:59:59 for `AfterThisSecond`.
    enum class Shows { TimeLeft, AfterThisSecond };

    explicit Countdown(platform::Scheduler &scheduler, Shows shows = Shows::TimeLeft)
        : m_shows(shows), m_ticking(scheduler)
    {
    }

    /// Replaces a running count. With nothing left it finishes at once.
    platform::Task<> start(std::chrono::seconds left);

    /// Ends without finishing.
    void stop();

    bool isRunning() const { return m_left > 0; }
    int seconds() const;

    /// "HH:MM:SS"
    QString text() const;

signals:
    void changed();
    void finished();

private:
    Shows m_shows;
    int m_left = 0;
    int m_run = 0;
    platform::Scope m_ticking;
};

} // namespace core

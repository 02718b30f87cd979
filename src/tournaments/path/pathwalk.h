#pragma once

#include "platform/async/scope.h"
#include "platform/provided.h"

namespace core {
struct Services;
}

namespace tournaments {

/// The player's avatar and bottle, which hop along the tournament's path one after the other.
class PathWalk : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    /// The stop of each walker.
    Q_PROPERTY(QList<int> stops MEMBER m_stops NOTIFY changed)
    Q_PROPERTY(bool walking MEMBER m_isWalking NOTIFY changed)
    /// The stop that has given way under them, or 0.
    Q_PROPERTY(int loweredStop MEMBER m_loweredStop NOTIFY changed)

public:
    explicit PathWalk(core::Services &services);

    void standAt(int stop);
    platform::Task<> walkTo(int stop);
    void cancel() { m_steps.cancel(); }

signals:
    void changed();
    void ended();

private:
    core::Services &m_services;
    QList<int> m_stops{0, 0};
    bool m_isWalking = false;
    int m_loweredStop = 0;
    platform::Scope m_steps;
};

} // namespace tournaments

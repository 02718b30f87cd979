#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace platform {

/// The signals by which a desktop ends a program: log-out and shut-down (SIGTERM), a closed terminal (SIGHUP)
/// and Ctrl+C (SIGINT). The first asks for a quit; a second one ends the process at once. A signal that the
/// process was told to ignore, as under nohup, stays ignored.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    /// One for the process, once its application exists.
    SessionEnd();
    ~SessionEnd() override;

    /// Ends the process by the signal that asked for the quit, if one did, so that whoever started it learns
    /// why it ended. For the very end of main.
    static void finish();

signals:
    void requested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace platform

#pragma once

#include "platform/async/scope.h"

#include <QObject>

class QWindow;

namespace platform {

/// What a phone tells an app, taken from a desktop window: back key, pause, focus and the wish to quit.
class Lifecycle : public QObject
{
    Q_OBJECT

public:
    explicit Lifecycle(Scheduler &scheduler) : m_scope(scheduler) {}

    void watch(QWindow &window);

    /// A refused quit is asked again once `lastWork` has ended or a few seconds have passed.
    void setQuitHandler(std::function<bool()> mayQuit, std::function<Task<>()> lastWork);

    /// Pauses, then quits.
    void quit();

signals:
    void backPressed();
    void pauseChanged(bool paused);
    void focusChanged(bool focused);
    void finished();

protected:
    bool eventFilter(QObject *window, QEvent *event) override;

private:
    void setPaused(bool paused);
    void askToQuit();
    Task<> askAgainAfter(Task<> work);

    std::function<bool()> m_mayQuit;
    std::function<Task<>()> m_lastWork;
    bool m_paused = false;
    Scope m_scope;
};

} // namespace platform

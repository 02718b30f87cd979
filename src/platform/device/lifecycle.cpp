/*
 * Turns window events into pause, focus and back signals, and holds back closing until the last
 * work is done. quit() pauses first, then askToQuit() repeats until the handler agrees and
 * finished() is emitted. Each refusal starts the last work and asks again when it ends or after 3
 * s, whichever comes first.
 */
#include "platform/device/lifecycle.h"

#include <QKeyEvent>
#include <QWindow>

namespace platform {

void Lifecycle::watch(QWindow &window)
{
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { setPaused(state == Qt::WindowMinimized); });
    connect(&window, &QWindow::activeChanged, this,
            [this, &window] { emit focusChanged(window.isActive()); });
}

void Lifecycle::setQuitHandler(std::function<bool()> mayQuit, std::function<Task<>()> lastWork)
{
    m_mayQuit = std::move(mayQuit);
    m_lastWork = std::move(lastWork);
}

void Lifecycle::quit()
{
    setPaused(true);
    askToQuit();
}

bool Lifecycle::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        event->ignore();
        quit();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            if (!key->isAutoRepeat())
                emit backPressed();
            return true;
        }
    }
    return false;
}

void Lifecycle::setPaused(bool paused)
{
    if (std::exchange(m_paused, paused) != paused)
        emit pauseChanged(paused);
}

void Lifecycle::askToQuit()
{
    // Drops the timer and the wait left from the round before, so that only one round is pending.
    m_scope.cancel();
    if (!m_mayQuit || m_mayQuit())
        return emit finished();
    m_scope.after(3s, [this] { askToQuit(); });
    askAgainAfter(m_lastWork());
}

Task<> Lifecycle::askAgainAfter(Task<> work)
{
    co_await m_scope(work);
    askToQuit();
}

} // namespace platform

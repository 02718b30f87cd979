#pragma once

#include <QObject>

namespace core {

struct Services;

/// What the game does on the back key, on pause, on losing focus and on quitting.
class ApplicationQuit : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationQuit(Services &services);

signals:
    /// The back key was pressed, and neither the keyboard nor the top screen had a use for it.
    void backUnhandled();
    /// Emitted before the state is saved.
    void pausing();
    /// The hub connections are to stop.
    void quitting();

private:
    void onBack();
    void onPause(bool paused);
    bool OnWantsToQuit();

    Services &m_services;
    bool isQuitting = false;
};

} // namespace core

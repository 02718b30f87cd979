/*
 * Connects the device's lifecycle signals to the keyboard, the stage, the music, the save file and
 * the server sync. Gaining focus plays the background music and losing it stops it. The quit
 * handler is given two callbacks, OnWantsToQuit and the sync's idle task.
 */
#include "core/account/applicationquit.h"

#include "core/account/profilesync.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/toastcanvas.h"
#include "core/services.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "platform/device/lifecycle.h"
#include "platform/stage/stage.h"

using platform::Lifecycle;

namespace core {

ApplicationQuit::ApplicationQuit(Services &services) : m_services(services)
{
    Lifecycle &lifecycle = services.lifecycle;
    connect(&lifecycle, &Lifecycle::backPressed, this, &ApplicationQuit::onBack);
    connect(&services.stage, &platform::Stage::backRefused, this,
            [&toast = services.toast](const QString &hint) { toast.positive(hint); });
    connect(&lifecycle, &Lifecycle::pauseChanged, this, &ApplicationQuit::onPause);
    connect(&lifecycle, &Lifecycle::focusChanged, this, [&audio = services.audio](bool focused) {
        focused ? audio.PlayBackgroundMusic() : audio.StopBackgroundMusic();
    });
    lifecycle.setQuitHandler([this] { return OnWantsToQuit(); }, [this] { return m_services.sync.idle(); });
}

void ApplicationQuit::onBack()
{
    // An open keyboard takes the back key first, then the stage is offered it, and the signal goes
    // out only when both had no use for it.
    if (m_services.keyboard.isShown())
        m_services.keyboard.btnclose();
    else if (!m_services.stage.offerBack())
        emit backUnhandled();
}

void ApplicationQuit::onPause(bool paused)
{
    if (paused)
        emit pausing();
    // Saves on resume as well as on pause. Saving comes before the sync because ProfileSync notes
    // the file's contents when a save is made.
    m_services.save.Save();
    if (paused)
        m_services.sync.SendRequestOnQuit();
}

bool ApplicationQuit::OnWantsToQuit()
{
    // The flag is set before the signal goes out, so quitting is emitted once. The first call
    // returns false and each later one true.
    if (std::exchange(isQuitting, true))
        return true;
    emit quitting();
    return false;
}

} // namespace core

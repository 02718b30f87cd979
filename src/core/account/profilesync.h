#pragma once

#include "platform/async/scope.h"

#include <QObject>

namespace platform {
class Preferences;
}

namespace core {

class APIManager;
class SaveSystem;

/// Pushes the counters and the cloud copy to the server, and remembers whether the last save got there.
class ProfileSync : public QObject
{
public:
    ProfileSync(SaveSystem &save, APIManager &api, platform::Preferences &preferences,
                platform::Scheduler &scheduler);

    /// Any number of calls during a pass cause one further pass. The task ends with the last pass.
    platform::Task<> SendRequestOnQuit();

    /// Ends when no pass is running.
    platform::Task<> idle();

    /// Whether the save file holds changes that never reached the server.
    bool hasUnsentChanges() const;

    /// Declares the present state to be what the server has.
    void markInStep();

    /// Nothing is sent until sign-in has settled whose state this is and which copy of it is newer.
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    platform::Task<> runPasses();
    platform::Task<> SendProfileOnce();
    void noteSave();

    SaveSystem &m_save;
    APIManager &m_api;
    platform::Preferences &m_preferences;
    bool m_enabled = false;
    bool syncPending = false;
    std::optional<platform::Task<>> m_passes;
    QString m_onServer;
    QString m_inFile;
    platform::Scope m_scope;
};

} // namespace core

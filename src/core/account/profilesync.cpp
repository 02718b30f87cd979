/*
 * Sends the profile's counters and a cloud copy of the save to the server, one pass at a time.
 * Each save runs noteSave, which stores the profile's id in the preferences when the file differs
 * from what the server is known to have. SendRequestOnQuit starts the passes or asks the running
 * ones for another. A pass removes that mark only if both requests succeed and no different save
 * came in between, so unsent changes are still known after a restart.
 */
#include "core/account/profilesync.h"

#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/state/savesystem.h"
#include "platform/device/preferences.h"

#include <QLoggingCategory>

using platform::Task;

namespace core {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.sync")

/// Holds the id of the profile whose save file is ahead of the server.
constexpr char unsentKey[] = "UnsentProfile";

struct ProfileSyncBody {
    int tblProfile_AppID = 0;
    int tblProfile_Gem = 0;
    int tblProfile_Level = 0;
    std::optional<QString> tblProfile_Email;
    int tblProfile_AvatarID = 0;
    WIRE_RECORD(tblProfile_AppID, tblProfile_Gem, tblProfile_Level, tblProfile_Email, tblProfile_AvatarID)
};

} // namespace

ProfileSync::ProfileSync(SaveSystem &save, APIManager &api, platform::Preferences &preferences,
                         platform::Scheduler &scheduler)
    : m_save(save),
      m_api(api),
      m_preferences(preferences),
      m_inFile(save.GetCloudSaveJson()),
      m_scope(scheduler)
{
    // With changes unsent, the server's copy is unknown and m_onServer stays empty, so the next
    // save compares as different and keeps the mark.
    if (!hasUnsentChanges())
        m_onServer = m_inFile;
    connect(&save, &SaveSystem::aboutToSave, this, &ProfileSync::noteSave);
}

Task<> ProfileSync::SendRequestOnQuit()
{
    // Raised before the check, since runPasses reads it as soon as it runs. A running loop finds
    // it after its present pass.
    syncPending = true;
    if (!m_passes || !m_passes->isPending())
        m_passes = runPasses();
    return *m_passes;
}

Task<> ProfileSync::idle()
{
    if (m_passes)
        co_await m_scope(*m_passes);
}

bool ProfileSync::hasUnsentChanges() const
{
    // The mark holds a profile id, so one left by another profile does not count for this one.
    return m_preferences.number(unsentKey, -1) == m_save.profile.profileId;
}

void ProfileSync::markInStep()
{
    m_onServer = m_save.GetCloudSaveJson();
    m_preferences.remove(unsentKey);
}

Task<> ProfileSync::runPasses()
{
    // Lowered before the pass, so that a request made during it raises the flag again and brings
    // one more round.
    while (std::exchange(syncPending, false))
        co_await m_scope(SendProfileOnce());
}

Task<> ProfileSync::SendProfileOnce()
{
    const Profile profile = m_save.profile;
    // While disabled or without a token the pass ends here. Its request is used up, but the mark
    // stays.
    if (!m_enabled || profile.Token.trimmed().isEmpty())
        co_return;

    // Remembered to detect a save made while the requests are under way.
    const QString fileAtStart = m_inFile;
    ProfileSyncBody body{m_api.AppId, profile.coin, profile.Level, std::nullopt, profile.imageUrl};
    if (!profile.email.isEmpty())
        body.tblProfile_Email = profile.email;
    const Reply updated = co_await m_scope(
        m_api.Put(Request("Profile/Update").json(body).signedWith(Envelope::AccountToken).attempts(2)));

    // Taken after the first wait, so the copy can be newer than the counters sent above.
    const QString copy = m_save.GetCloudSaveJson();
    const Reply copied = co_await m_scope(
        m_api.Post(writeExtraInfo(m_save.profile.profileId, cloudCopyTitle, copy).attempts(2)));

    if (!updated.ok() || !copied.ok()) {
        qCWarning(log) << "The sync failed. Profile:" << updated.text("errorCode")
                       << "Cloud copy:" << copied.text("errorCode");
    } else if (m_inFile == fileAtStart) {
        // Reached only when the file is as it was at the start. Otherwise the mark stays, because
        // the newer save may not be in the copy.
        m_onServer = copy;
        m_preferences.remove(unsentKey);
    }
}

void ProfileSync::noteSave()
{
    m_inFile = m_save.GetCloudSaveJson();
    if (m_inFile != m_onServer)
        m_preferences.setNumber(unsentKey, m_save.profile.profileId);
}

} // namespace core

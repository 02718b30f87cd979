/*
 * Backs the profile up to the server and restores it from there. Backup() and Restore() begin with
 * checkAddress(), which asks who holds the address and leaves the answer in new_token. Backup()
 * stops when that token is filled, while NewBackup() and fetch() use it to take the other account
 * over. NewBackup() does no check of its own, so it relies on the token from the last check on the
 * same object. The local state is replaced in one place, adopt(), after every reply it needs has
 * been read.
 */
#include "menu/settings/cloudbackup.h"

#include "core/account/profilerecord.h"
#include "core/account/profilesync.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/signin/googlesign.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "wire/errorcodes.h"

using namespace core;
using platform::Task;

namespace menu {

using Outcome = CloudBackup::Outcome;

namespace {

// NewBackup() leaves tblProfile_IsGuest alone, so it keeps its 0.
struct BackupProfileBody {
    int tblProfile_AppID = 0;
    QString tblProfile_DeviceID;
    QString tblProfile_Email;
    int tblProfile_Gem = 0;
    int tblProfile_IsGuest = 0;
    int tblProfile_Level = 0;
    WIRE_RECORD(tblProfile_AppID, tblProfile_DeviceID, tblProfile_Email, tblProfile_Gem, tblProfile_IsGuest,
                tblProfile_Level)
};

struct DeviceIdBody {
    QString tblProfile_DeviceID;
    /// Binds the account when the device's earlier accounts hold no description of it.
    QString tblProfile_Device;
    WIRE_RECORD(tblProfile_DeviceID, tblProfile_Device)
};

} // namespace

// The profile is held by reference, so each request takes the address, coins and token as they are
// when it is built.
CloudBackup::CloudBackup(Services &services)
    : m_services(services), m_profile(services.save.profile), m_scope(services.scheduler)
{
}

Task<Outcome> CloudBackup::Backup(QString idToken)
{
    const bool checked = co_await m_scope(checkAddress(idToken));
    if (!checked)
        co_return Outcome::Failed;
    // Up to here the server has only been asked, not changed, so the caller can still let the
    // player decline before calling NewBackup().
    if (!new_token.isEmpty())
        co_return Outcome::HeldByOther;
    co_return co_await m_scope(NewBackup(idToken));
}

Task<Outcome> CloudBackup::NewBackup(QString idToken)
{
    APIManager &api = m_services.api;
    const BackupProfileBody body{.tblProfile_AppID = api.AppId,
                                 .tblProfile_DeviceID = m_services.device.id(),
                                 .tblProfile_Email = m_profile.email,
                                 .tblProfile_Gem = m_profile.coin,
                                 .tblProfile_Level = m_profile.Level};
    // The address is bound first. If that fails, the other account has not been touched and no
    // copy has been sent.
    const Reply bound = co_await m_scope(api.Put(
        Request("Profile/Update").json(body).signedWith(Envelope::AccountToken).header("idtoken", idToken)));
    if (!bound.ok())
        co_return Outcome::Failed;
    if (!new_token.isEmpty())
        co_await m_scope(takeOverOtherAccount());

    // The outcome rests on this upload. A failure here is reported as Failed even though the
    // address is bound by now.
    const Reply copied = co_await m_scope(
        api.Post(writeExtraInfo(m_profile.profileId, cloudCopyTitle, m_services.save.GetCloudSaveJson())));
    co_return copied.ok() ? Outcome::Done : Outcome::Failed;
}

Task<Outcome> CloudBackup::Restore(QString idToken)
{
    const bool checked = co_await m_scope(checkAddress(idToken));
    if (!checked)
        co_return Outcome::Failed;

    // A sync would write the present state over the copy, or half of it under the other account.
    ProfileSync &sync = m_services.sync;
    // Switched off before the wait, so that no new sync can begin while the running one ends.
    sync.setEnabled(false);
    co_await m_scope(sync.idle());
    const Outcome outcome = co_await m_scope(fetch());
    // Only Done leaves syncing off. After NoCopy or Failed the old state is still in use, so
    // syncing goes on.
    sync.setEnabled(outcome != Outcome::Done);
    co_return outcome;
}

// True means that the server gave a usable answer, not that the address is free. Whether another
// account holds it is read from new_token afterwards.
Task<bool> CloudBackup::checkAddress(QString idToken)
{
    // The device id and the address are percent-encoded because they may hold characters with a
    // meaning in a URL. A "+" in an address, for example, goes out as %2B.
    const QString path = "Profile/CkeckUserOnOtherDevice/" + QUrl::toPercentEncoding(m_services.device.id()) +
                         "?Email=" + QUrl::toPercentEncoding(m_profile.email) +
                         "?Appid=" + QString::number(m_services.api.AppId);
    const Reply reply = co_await m_scope(m_services.api.Get(Request(path).header("idtoken", idToken)));
    // An id token expires; the next try then signs in afresh.
    if (reply.hasCode(wire::code::tokenNotValid))
        m_services.google.SafeSignOut();

    // Assigned on every check, so a token from an earlier one cannot linger. "Already exists" with
    // a token gives true and a filled new_token, "not found" gives true and an empty one. Any
    // other reply gives false, as does "already exists" without a token.
    new_token = reply.hasCode(wire::code::alreadyExists) ? reply.text("token") : QString();
    co_return !new_token.isEmpty() || reply.hasCode(wire::code::itemNotFound);
}

Task<Outcome> CloudBackup::fetch()
{
    APIManager &api = m_services.api;
    // The backup is read as the account that holds the address, which is the profile's own when no
    // other was found.
    const QString token = new_token.isEmpty() ? m_profile.Token : new_token;
    const Reply info = co_await m_scope(api.Get(Request("Profile/GetInfo").header("token", token)));
    const auto record = info.as<ProfileRecord>();
    // Checked before the takeover, so an unreadable record ends the restore with the other account
    // still in place.
    if (!record.isValid())
        co_return Outcome::Failed;
    if (!new_token.isEmpty())
        co_await m_scope(takeOverOtherAccount());

    const Reply copy = co_await m_scope(
        api.Post(readExtraInfo(record.tblProfile_ID, cloudCopyTitle).header("token", token)));
    auto state = entryOf<DataKeeper>(copy);
    // Only a plain "not found" means that there is no backup. A copy that cannot be read for
    // another reason counts as Failed.
    if (!state)
        co_return copy.hasCode(wire::code::itemNotFound) ? Outcome::NoCopy : Outcome::Failed;

    Profile &restored = state->Profile;
    // Whatever identity the copy carries is replaced by that of the account just read and of this
    // device, before the state is adopted and saved.
    restored.profileId = record.tblProfile_ID;
    restored.Token = token;
    restored.DeviceId = m_services.device.id();
    restored.email = record.tblProfile_Email;
    adopt(std::move(*state));
    co_return Outcome::Done;
}

// Needs a filled new_token, which both callers check. The request is signed with that token
// instead of the profile's own.
Task<Reply> CloudBackup::takeOverOtherAccount()
{
    return m_services.api.Delete(
        Request("Profile/Delete")
            .json(DeviceIdBody{m_services.device.id(), m_services.device.GetDeviceInfo().joined()})
            .signedAs(new_token));
}

void CloudBackup::adopt(DataKeeper state)
{
    m_services.save.gameData.SetDataKeeper(std::move(state));
    // Marked after the replacement, so that the mark applies to the restored state, and before the
    // save.
    m_services.sync.markInStep();
    m_services.save.Save();
    m_services.audio.UpdateSources();
}

} // namespace menu

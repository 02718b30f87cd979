/*
 * Runs the request sequences that sign a player in and moves the replies into the saved state and
 * the server state. InsertProfile() stores the token that proveOwnership() and filldata() send, so
 * it has to come first; filldata2() works from the saved account instead. Both fill methods read
 * the cloud copy and end in finish(), which decides the outcome.
 */
#include "core/signin/accountloader.h"

#include "core/account/profilesync.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "wire/errorcodes.h"

using namespace platform;

namespace core {

namespace {

constexpr char certificate[] = "velqora-desktop";

// Members that InsertProfile() doesn't set go out with these defaults, so a registration names a
// guest with an empty mobile number and e-mail.
struct RegistrationBody {
    QString tblProfile_UserName;
    QString tblProfile_DeviceID;
    QString tblProfile_Mobile;
    QString tblProfile_Email;
    int tblProfile_AvatarID = 0;
    int tblProfile_Gem = 0;
    int tblProfile_AppID = 0;
    int tblProfile_IsGuest = 1;
    bool tblGuestInsert = false;
    QString tblProfile_Device;
    QString tblProfile_SourceType;
    WIRE_RECORD(tblProfile_UserName, tblProfile_DeviceID, tblProfile_Mobile, tblProfile_Email,
                tblProfile_AvatarID, tblProfile_Gem, tblProfile_AppID, tblProfile_IsGuest, tblGuestInsert,
                tblProfile_Device, tblProfile_SourceType)
};

/// Going on without knowing the cloud copy would overwrite it at the next sync.
bool tellsCloudCopy(const Reply &reply)
{
    // A reply without an entry still passes, since it tells that there is no copy. No reply, a
    // server error or a refused token leaves that open.
    return reply && !reply.hasCode(wire::code::serverError) && !reply.hasCode(wire::code::tokenNotValid);
}

} // namespace

AccountLoader::AccountLoader(Services &services) : m_services(services), m_scope(services.scheduler) {}

Task<std::optional<ProfileRecord>> AccountLoader::InsertProfile(bool freshGuest)
{
    APIManager &api = m_services.api;
    // The registration below is signed with the key that this stores, so nothing is sent without
    // it.
    if (!co_await m_scope(fetchSigningToken()))
        co_return std::nullopt;

    const RegistrationBody body{.tblProfile_UserName = "Gusset_" + newGuid().left(8),
                                .tblProfile_DeviceID = m_services.device.id(),
                                .tblProfile_AvatarID = m_services.save.profile.imageUrl,
                                .tblProfile_Gem = m_services.save.profile.coin,
                                .tblProfile_AppID = api.AppId,
                                .tblGuestInsert = freshGuest,
                                .tblProfile_Device = m_services.device.GetDeviceInfo().joined(),
                                .tblProfile_SourceType = api.marketName()};
    Request registration("Profile/RegisterNew");
    registration.json(body).signedWith(Envelope::RegistrationToken).header("certificate", certificate);
    // Anonymous, so that the token of a saved account isn't added to the registration.
    const Reply registered = co_await m_scope(api.Post(registration.anonymous().attempts(2)));
    // Replaces the token of an earlier call even when the reply holds none, in which case it
    // becomes empty and the next test fails.
    token = registered.text("token");
    if (!isLongEnough(token))
        co_return std::nullopt;

    // The header is given here because the new token isn't in the saved profile yet; filldata()
    // puts it there.
    const Reply info = co_await m_scope(api.Get(Request("Profile/GetInfo").header("token", token)));
    const auto record = info.as<ProfileRecord>();
    co_return record.isValid() ? std::optional(record) : std::nullopt;
}

Task<Reply> AccountLoader::proveOwnership(const QString &idToken)
{
    return m_services.api.Get(Request("Profile/GetInfo").header("token", token).header("idtoken", idToken));
}

Task<AccountLoader::Outcome> AccountLoader::filldata(ProfileRecord record)
{
    // Tested first: the fresh guest that takes the place of an account bound elsewhere must not start
    // with a copy of that account's state.
    if (IsDeviceMismatch(record.tblProfile_Device, m_services.device.GetDeviceInfo()))
        co_return Outcome::OtherDevice;
    if (!co_await m_scope(fetchSigningToken()))
        co_return Outcome::Failed;
    const Reply copy = co_await m_scope(m_services.api.Post(
        readExtraInfo(record.tblProfile_ID, cloudCopyTitle).header("token", token).attempts(2)));
    // Leaving here keeps the saved state as it was, since nothing has been written to it yet.
    if (!tellsCloudCopy(copy))
        co_return Outcome::Failed;
    co_await m_scope.delay(250ms);

    // The copy brings a whole profile with it, so the account's own id, token, device and avatar
    // are written after it. The other way round, old values from the copy would replace them.
    adoptCloudCopy(copy);
    Profile &profile = m_services.save.profile;
    profile.profileId = record.tblProfile_ID;
    profile.Token = token;
    profile.DeviceId = m_services.device.id();
    profile.imageUrl = record.tblProfile_AvatarID;
    co_return finish(record, false);
}

Task<AccountLoader::Outcome> AccountLoader::filldata2()
{
    APIManager &api = m_services.api;
    // Refreshes the signing key too, as the key isn't fetched anywhere else on this route.
    if (!co_await m_scope(fetchSigningToken()))
        co_return Outcome::Failed;
    const Reply copy =
        co_await m_scope(api.Post(readExtraInfo(m_services.save.profile.profileId, cloudCopyTitle)));
    if (!tellsCloudCopy(copy))
        co_return Outcome::Failed;
    co_await m_scope.delay(250ms);

    const Reply info = co_await m_scope(api.Get(Request("Profile/GetInfo")));
    const auto record = info.as<ProfileRecord>();
    // Tested before the copy is adopted, so that an unreadable profile leaves the saved state
    // alone.
    if (!record.isValid())
        co_return Outcome::Failed;

    // Asked once, before the state changes, and used for both the copy and finish(). With 120
    // coins saved but unsent and 100 on the server, the player keeps 120; with nothing unsent, the
    // server's 100 is taken.
    const bool localIsNewer = m_services.sync.hasUnsentChanges();
    if (!localIsNewer)
        adoptCloudCopy(copy);
    co_return finish(record, localIsNewer);
}

Task<bool> AccountLoader::fetchSigningToken()
{
    const Reply reply = co_await m_scope(
        m_services.api.Get(Request("Profile/GetToken").header("certificate", certificate).anonymous()));
    // On failure the key of an earlier fetch stays in place.
    if (reply.ok())
        m_services.server.Key = reply.text("token");
    co_return reply.ok();
}

void AccountLoader::adoptCloudCopy(const Reply &reply)
{
    // An account without a cloud copy goes on with the local state.
    auto state = entryOf<DataKeeper>(reply);
    if (!state)
        return;

    const Profile &local = m_services.save.profile;
    Profile &copied = state->Profile;
    // Only gaps in the copy are filled from the local profile: a copied id of 0 with a local id of
    // 57 gives 57, but a copied id of 12 stays 12. This has to happen before the hand-over below,
    // which gives the state away.
    if (copied.Token.trimmed().isEmpty())
        copied.Token = local.Token;
    if (copied.profileId == 0)
        copied.profileId = local.profileId;
    if (copied.DeviceId.trimmed().isEmpty())
        copied.DeviceId = local.DeviceId.trimmed().isEmpty() ? m_services.device.id() : local.DeviceId;
    m_services.save.gameData.SetDataKeeper(std::move(*state));
    // The adopted state can hold other mute switches, and the sources don't follow them by
    // themselves.
    m_services.audio.UpdateSources();
}

AccountLoader::Outcome AccountLoader::finish(const ProfileRecord &record, bool localIsNewer)
{
    // What only the server decides is taken over in either case, and so are the name and the
    // invite code.
    ServerLogic &server = m_services.server;
    server.AvatarUrl = record.tblProfile_Pic;
    server.Plus = record.tblProfile_Plus;
    server.Mobile = record.tblProfile_Mobile;
    server.isbaned = record.tblProfile_PermanentlyBan;
    server.Device = record.tblProfile_Device;

    Profile &profile = m_services.save.profile;
    m_services.save.gameData.setDisplayName(record.tblProfile_UserName);
    profile.InviteCode = record.tblProfile_ReferralCode;
    // E-mail, coins and level are left alone while local changes wait to be sent. Otherwise they
    // now equal the server's, which is why the state is marked as in step.
    if (!localIsNewer) {
        profile.email = record.tblProfile_Email;
        profile.coin = record.tblProfile_Gem;
        profile.Level = record.tblProfile_Level;
        m_services.sync.markInStep();
    }
    m_services.save.Save();

    // Tested ahead of the ban, so a banned account that is also bound to another device yields
    // OtherDevice.
    if (IsDeviceMismatch(server.Device, m_services.device.GetDeviceInfo()))
        return Outcome::OtherDevice;
    return server.isbaned != 0 ? Outcome::Banned : Outcome::Ready;
}

} // namespace core

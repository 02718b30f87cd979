#pragma once

#include "core/account/profilerecord.h"
#include "core/rest/request.h"
#include "platform/async/scope.h"

namespace core {

struct Services;

/// The requests of signing in, and what their replies do to the state.
class AccountLoader
{
public:
    enum class Outcome { Ready, Failed, Banned, OtherDevice };

    explicit AccountLoader(Services &services);

    /// Gets the account of this device, or with `freshGuest` a new one. Nothing on failure.
    platform::Task<std::optional<ProfileRecord>> InsertProfile(bool freshGuest);

    /// Has the server check that the id token names the owner of that account.
    platform::Task<Reply> proveOwnership(const QString &idToken);

    /// Makes that account the player's.
    platform::Task<Outcome> filldata(ProfileRecord record);

    /// Refreshes the account of the save file.
    platform::Task<Outcome> filldata2();

private:
    platform::Task<bool> fetchSigningToken();
    void adoptCloudCopy(const Reply &reply);
    Outcome finish(const ProfileRecord &record, bool localIsNewer);

    Services &m_services;
    QString token;
    platform::Scope m_scope;
};

} // namespace core

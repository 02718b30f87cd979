#pragma once

#include "core/rest/request.h"
#include "platform/async/scope.h"

namespace core {
struct DataKeeper;
struct Profile;
struct Services;
} // namespace core

namespace menu {

/// The requests of backup and restore, and what their replies do to the state.
/// `idToken` proves the profile's address.
class CloudBackup
{
public:
    enum class Outcome { Done, HeldByOther, NoCopy, Failed };

    explicit CloudBackup(core::Services &services);

    platform::Task<Outcome> Backup(QString idToken);

    /// Takes the address from the account that Backup() found it with.
    platform::Task<Outcome> NewBackup(QString idToken);

    /// When done, the state is the backup's, and nothing is synced until the start scene has run again.
    /// Otherwise the state is untouched.
    platform::Task<Outcome> Restore(QString idToken);

private:
    platform::Task<bool> checkAddress(QString idToken);
    platform::Task<Outcome> fetch();
    platform::Task<core::Reply> takeOverOtherAccount();
    void adopt(core::DataKeeper state);

    core::Services &m_services;
    const core::Profile &m_profile;
    QString new_token; ///< Of the other account that holds the address. Empty when there is none.
    platform::Scope m_scope;
};

} // namespace menu

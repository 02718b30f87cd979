#pragma once

#include "platform/async/scope.h"
#include "platform/identity/identityprovider.h"

namespace core {

/// Signing in with an e-mail account, one attempt at a time.
class GoogleSign
{
public:
    GoogleSign(platform::IdentityProvider &provider, platform::Scheduler &scheduler)
        : m_provider(provider), m_scope(scheduler)
    {
    }

    /// While one runs, another counts as cancelled.
    platform::Task<platform::SignInResult> SignIn();

    /// Forgets the sign-in of this run.
    void SafeSignOut() { m_current.reset(); }

    /// The last successful sign-in of this run, whose id token goes into the header `idtoken`.
    const std::optional<platform::SignInResult> &current() const { return m_current; }

private:
    platform::IdentityProvider &m_provider;
    bool isSigning = false;
    std::optional<platform::SignInResult> m_current;
    platform::Scope m_scope;
};

} // namespace core

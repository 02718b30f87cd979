/*
 * Runs the provider's sign-in and remembers the last success.
 */
#include "core/signin/googlesign.h"

using platform::SignInResult;

namespace core {

platform::Task<SignInResult> GoogleSign::SignIn()
{
    SignInResult result{SignInResult::Outcome::Cancelled};
    // The flag is tested and set before the first wait, so a second call can't slip in between.
    if (std::exchange(isSigning, true))
        co_return result;

    result = co_await m_scope(m_provider.signIn());
    isSigning = false;
    if (result.outcome == SignInResult::Outcome::Success)
        m_current = result;
    co_return result;
}

} // namespace core

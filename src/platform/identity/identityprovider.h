#pragma once

#include "platform/async/task.h"

#include <QString>

namespace platform {

struct SignInResult {
    enum class Outcome { Success, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    QString email;
    QString idToken; ///< What proves the address to the server.
};

/// Someone who can vouch for the player's e-mail address.
class IdentityProvider
{
public:
    virtual ~IdentityProvider() = default;
    virtual Task<SignInResult> signIn() = 0;
};

} // namespace platform

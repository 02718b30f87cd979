#pragma once

#include "platform/async/scope.h"
#include "platform/identity/identityprovider.h"

#include <QUrl>

namespace wire {
struct Settings;
}

namespace platform {

class HttpClient;

/// OpenID Connect in the system's browser: the code flow with PKCE and a loopback redirect.
class OpenIdProvider : public IdentityProvider
{
public:
    OpenIdProvider(const wire::Settings &settings, HttpClient &http, Scheduler &scheduler);

    Task<SignInResult> signIn() override;

private:
    Task<SignInResult> authorize(QUrl authorizationUrl, QUrl tokenUrl);

    const wire::Settings &m_settings;
    HttpClient &m_http;
    Scope m_scope;
};

} // namespace platform

/*
 * Settles the parts of the runtime that depend on the options: a given server URL rules out the
 * local server, and an empty web client id selects the local identity. These functions run inside
 * member initializers, so each may read only members declared above the one it fills.
 */
#include "app/runtime.h"

#include "core/signin/localidentity.h"
#include "platform/identity/openidprovider.h"

namespace app {

std::unique_ptr<platform::LocalServer> Runtime::startLocalServer()
{
    if (!options.serverUrl.isEmpty())
        return nullptr;
    return std::make_unique<platform::LocalServer>(options.settings, http, scheduler);
}

QString Runtime::serverUrl() const
{
    return localServer ? localServer->url().toString() : options.serverUrl;
}

std::unique_ptr<platform::IdentityProvider> Runtime::chooseIdentityProvider()
{
    if (options.settings.webClientId.empty())
        return std::make_unique<core::LocalIdentity>(stage, keyboard, api);
    return std::make_unique<platform::OpenIdProvider>(options.settings, http, scheduler);
}

} // namespace app

#pragma once

#include "core/keyboard/textentry.h"
#include "platform/identity/identityprovider.h"
#include "platform/stage/screen.h"

namespace core {

class APIManager;

/// Stands in for the browser when no client id is set: the local server vouches for a typed address.
class LocalIdentity : public platform::Screen, public platform::IdentityProvider
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *address READ address CONSTANT)

public:
    LocalIdentity(platform::Stage &stage, KeysManger &keyboard, APIManager &api);

    platform::Task<platform::SignInResult> signIn() override;

    TextEntry *address() { return &m_address; }

private:
    void onHidden() override;
    platform::Task<> submit();
    void finish(platform::SignInResult result);

    APIManager &m_api;
    TextEntry m_address;
    platform::Promise<platform::SignInResult> m_result;
};

} // namespace core

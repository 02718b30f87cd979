/*
 * Shows a screen where an address is typed and turns it into a sign-in result. signIn() hands out
 * a task that stays pending until finish() resolves it, with the server's answer or as cancelled
 * when the screen is hidden.
 */
#include "core/signin/localidentity.h"

#include "core/rest/apimanager.h"

using platform::SignInResult;
using platform::Task;

namespace core {

namespace {

struct IdTokenRequest {
    QString email;
    WIRE_RECORD(email)
};

} // namespace

LocalIdentity::LocalIdentity(platform::Stage &stage, KeysManger &keyboard, APIManager &api)
    : Screen(stage, "localIdentity", "Core/signin/LocalIdentityView.qml"), m_api(api), m_address(keyboard)
{
    connect(&m_address, &TextEntry::submitted, this, [this] { submit(); });
}

Task<SignInResult> LocalIdentity::signIn()
{
    show();
    m_result = {};
    return m_result.task();
}

void LocalIdentity::onHidden()
{
    finish({SignInResult::Outcome::Cancelled});
}

Task<> LocalIdentity::submit()
{
    // Trimmed and in lower case, so that different spellings of one address ask for the same
    // account. The result carries this form too.
    const IdTokenRequest body{m_address.text().trimmed().toLower()};
    const Reply reply = co_await m_visit(m_api.Post(Request("Local/IdToken").json(body).anonymous()));
    close();
    finish({reply.ok() ? SignInResult::Outcome::Success : SignInResult::Outcome::Failed, body.email,
            reply.text("idToken")});
}

void LocalIdentity::finish(SignInResult result)
{
    m_address.dismiss();
    m_result.resolve(std::move(result));
}

} // namespace core

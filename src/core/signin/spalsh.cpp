/*
 * Leads the start screen from step to step until the player is signed in. A saved token has its
 * account refreshed; without one the device is registered, and an account that isn't a guest's
 * must be confirmed by OkLogin() and Submit() or declined for a fresh guest. Both routes end in
 * conclude(), which emits signedIn once the account is ready.
 */
#include "core/signin/spalsh.h"

#include "core/account/profilesync.h"
#include "core/notices/messages.h"
#include "core/services.h"
#include "core/signin/googlesign.h"
#include "core/state/savesystem.h"
#include "core/text/fa.h"
#include "platform/content.h"
#include "platform/random.h"

using namespace platform;

namespace core {

using Outcome = AccountLoader::Outcome;

Spalsh::Spalsh(Services &services, std::function<Task<>()> serverReady)
    : Screen(services.stage, "splash", "Core/signin/SplashView.qml"),
      m_services(services),
      m_serverReady(std::move(serverReady)),
      m_loader(services),
      m_tip(Fa::unshaped(services.random.pick(loadContent<QStringList>("texts/tips.json"))))
{
}

void Spalsh::tryAgain()
{
    // Repeats the route that failed, since StartLoading() would ask for the device's existing
    // account again.
    m_wantsFreshGuest ? CloseLoginAsync() : StartLoading();
}

void Spalsh::onShown()
{
    // Stays off until conclude() finds the account ready, so that a half-loaded state isn't sent.
    m_services.sync.setEnabled(false);
    m_visit.after(200ms, [this] { StartLoading(); });
}

Task<> Spalsh::StartLoading()
{
    setStep(Loading);
    co_await m_visit(m_serverReady());
    if (!m_services.save.profile.Token.trimmed().isEmpty()) {
        co_await m_visit.delay(50ms);
        conclude(co_await m_visit(m_loader.filldata2()));
        co_return;
    }

    const auto record = co_await m_visit(m_loader.InsertProfile(false));
    if (!record)
        co_return setStep(Retry);
    _profile = *record;
    if (_profile.tblProfile_IsGuest != 0)
        enterRegistered();
    else
        setStep(LoginAsk);
}

Task<> Spalsh::CloseLoginAsync()
{
    // Drops what this visit still awaits, such as a running sign-in, whose late result could
    // otherwise change the step.
    m_visit.cancel();
    setStep(Loading);
    co_await m_visit.delay(50ms);
    co_await m_visit(m_serverReady());
    const auto record = co_await m_visit(m_loader.InsertProfile(true));
    if (!record) {
        m_wantsFreshGuest = true;
        co_return setStep(Retry);
    }
    _profile = *record;
    enterRegistered();
}

Task<> Spalsh::OkLogin()
{
    // A cancelled attempt matches neither branch and leaves the screen as it is.
    const SignInResult result = co_await m_visit(m_services.google.SignIn());
    if (result.outcome == SignInResult::Outcome::Success) {
        m_email = result.email.trimmed();
        setStep(LoginConfirm);
    } else if (result.outcome == SignInResult::Outcome::Failed) {
        m_error = "خطای دریافت جیمیل";
        emit changed();
    }
}

Task<> Spalsh::Submit()
{
    QString error = "جیمیل وارد شده وجود ندارد";
    // A copy, so that the id token stays valid here if the stored sign-in changes during the wait.
    const auto signIn = m_services.google.current();
    if (signIn && m_email == _profile.tblProfile_Email.trimmed()) {
        setStep(Loading);
        const Reply proof = co_await m_visit(m_loader.proveOwnership(signIn->idToken));
        if (proof.as<ProfileRecord>().isValid()) {
            enterRegistered();
            co_return;
        }
        // No reply at all is reported as a server error; a reply without a valid profile keeps the
        // message about the address.
        if (!proof)
            error = messages::serverError;
    }
    // Set directly, because setStep() would clear the error and notify once more.
    m_step = LoginConfirm;
    m_error = error;
    emit changed();
}

Task<> Spalsh::enterRegistered()
{
    co_await m_visit.delay(50ms);
    const Outcome outcome = co_await m_visit(m_loader.filldata(_profile));
    // An account bound to another device is left alone, and this device gets a fresh guest
    // instead.
    outcome == Outcome::OtherDevice ? CloseLoginAsync() : conclude(outcome);
}

Task<> Spalsh::conclude(Outcome outcome)
{
    // Only a failure offers a retry; every other outcome that isn't Ready shows the Banned panel.
    if (outcome != Outcome::Ready)
        co_return setStep(outcome == Outcome::Failed ? Retry : Banned);

    m_services.sync.setEnabled(true);
    // Sends what an earlier run left unsent, now that the account is known to be usable.
    if (m_services.sync.hasUnsentChanges())
        m_services.sync.SendRequestOnQuit();
    setStep(Entering);
    co_await m_visit.delay(500ms);
    emit signedIn();
}

void Spalsh::setStep(Step step)
{
    m_step = step;
    m_error.clear();
    emit changed();
}

} // namespace core

/*
 * Links a Google address to the profile, signs the player out, and runs a cloud backup or restore
 * for the linked address. signIn() is the shared step: link() stores whatever address it returns,
 * while proveAddress() accepts only the one already linked and yields the id token that run()
 * gives to CloudBackup. Outcomes reach the player as toasts, and the rest of the menu as signals.
 */
#include "menu/settings/accountlink.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/ports.h"
#include "core/ports/rewards.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/signin/googlesign.h"
#include "core/state/savesystem.h"

#include <QLoggingCategory>

using namespace platform;

namespace menu {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.account")

constexpr int linkCoins = 10;
constexpr int linkXp = 3;

/// Loading a scene takes the toast away.
constexpr Duration timeToReadToast = 1200ms;

} // namespace

AccountLink::AccountLink(core::Services &services)
    : m_services(services), m_profile(services.save.profile), m_cloud(services), m_scope(services.scheduler)
{
    // email() and reward() are read from the profile, so a change there has to be passed on.
    connect(&services.save, &core::SaveSystem::profileChanged, this, &AccountLink::changed);
}

QString AccountLink::email() const
{
    return m_profile.email.trimmed();
}

int AccountLink::reward() const
{
    return m_profile.Emailcoin ? 0 : linkCoins;
}

Task<> AccountLink::link()
{
    const auto account = co_await m_scope(signIn());
    if (!account)
        co_return;

    m_profile.email = account->email;
    // exchange() sets the flag and returns its old value, so the reward comes once per profile.
    // signOut() leaves the flag set, and linking again brings no coins.
    if (!std::exchange(m_profile.Emailcoin, true)) {
        m_services.ports.rewards->grantCoins(linkCoins);
        m_services.ports.rewards->setXP(linkXp);
        emit rewarded();
    }
    m_services.save.SetProfile();
    m_services.toast.positive("ایمیل با موفقیت ثبت شد", 1500ms);
}

Task<> AccountLink::signOut()
{
    m_services.google.SafeSignOut();
    // Cleared and saved before the server is asked, so a failed request still leaves the address
    // unlinked here and is only logged.
    m_profile.email.clear();
    m_services.save.SetProfile();
    const core::Reply reply = co_await m_scope(m_services.api.Put(core::Request("Profile/LogOut")));
    qCDebug(log) << (reply.ok() ? "LogOut user success" : "LogOut user error");
}

Task<> AccountLink::run(Operation operation)
{
    const QString idToken = co_await m_scope(proveAddress());
    if (idToken.isEmpty())
        co_return;

    using enum CloudBackup::Outcome;
    core::ToastCanvas &toast = m_services.toast;
    // Held only after the address is proven, so this hold does not cover the Google sign-in.
    const auto busy = m_services.busy.hold();
    // The operation is a pointer to a member of CloudBackup, so backup and restore share these
    // checks and messages.
    const CloudBackup::Outcome outcome = co_await m_scope((m_cloud.*operation)(idToken));
    if (outcome == Failed) {
        toast.serverError();
    } else if (outcome == NoCopy) {
        toast.negative("نسخه‌ی پشتیبانی برای این ایمیل پیدا نشد");
    } else if (outcome == HeldByOther) {
        // Sets the flag with which QML can ask the player; a later backup that succeeds clears it.
        setAsksToOverwrite(true);
    } else if (operation == &CloudBackup::Restore) {
        toast.positive("بازیابی اطلاعات با موفقیت انجام شد.");
        co_await m_scope.delay(timeToReadToast);
        emit restored();
    } else {
        toast.positive("ذخیره اطلاعات با موفقیت انجام شد");
        setAsksToOverwrite(false);
    }
}

Task<std::optional<SignInResult>> AccountLink::signIn()
{
    const SignInResult result = co_await m_scope(m_services.google.SignIn());
    // Only a failure gets a toast. Any other outcome short of success returns nothing without a
    // message.
    if (result.outcome == SignInResult::Outcome::Failed)
        m_services.toast.negative("خطای نامشخص");
    co_return result.outcome == SignInResult::Outcome::Success ? std::optional(result) : std::nullopt;
}

/// The id token of the linked address. Empty when there is none to be had.
Task<QString> AccountLink::proveAddress()
{
    if (email().isEmpty()) {
        m_services.toast.negative("ایمیلی به حساب شما وصل نیست!");
        co_return QString();
    }

    const auto isLinked = [this](const std::optional<SignInResult> &account) {
        // Case and surrounding spaces make no difference, as email() is trimmed too.
        return account && account->email.trimmed().compare(email(), Qt::CaseInsensitive) == 0;
    };
    // An account already signed in with the linked address is used as it is, without a new
    // sign-in.
    auto account = m_services.google.current();
    if (!isLinked(account))
        account = co_await m_scope(signIn());
    // Speaks up only about a wrong address; with no account at all, signIn() has already said what
    // there is to say.
    if (account && !isLinked(account))
        m_services.toast.negative("با همون ایمیلی وارد شو که به حسابت وصله");
    co_return isLinked(account) ? account->idToken : QString();
}

void AccountLink::setAsksToOverwrite(bool asks)
{
    m_asksToOverwrite = asks;
    emit changed();
}

} // namespace menu

/*
 * Takes a newcomer from the introduction to the invite code. The Next button and the return key of
 * both text fields all arrive in click, which acts on the current step. Introduction pages simply
 * advance, while the name and public data pages advance only after their save has succeeded. The
 * last step opens the menu and sends the invite code, if there is one.
 */
#include "menu/onboarding/tutorialmanager.h"

#include "core/account/profilesync.h"
#include "core/account/profileupdates.h"
#include "core/gifts/transferbody.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/state/savesystem.h"
#include "core/text/typedtext.h"
#include "menu/menucanvastransition.h"
#include "menu/onboarding/newcomer.h"
#include "platform/contentvariant.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "wire/errorcodes.h"

using namespace core;
using namespace platform;

namespace menu {

namespace {

constexpr int maxTypedLength = 32;
constexpr int inviteCodeLength = 5;

} // namespace

TutorialManager::TutorialManager(Services &services, MenuCanvasTransition &menu)
    : Controller(services, screens::onboarding, "Menu/onboarding/OnboardingView.qml"),
      m_menu(menu),
      m_name(services.keyboard, {.maxLength = maxTypedLength}),
      m_inviteCode(services.keyboard, {.maxLength = maxTypedLength}),
      m_publicData(services, PublicDataForm::Kind::Onboarding)
{
    connect(&m_name, &TextEntry::submitted, this, &TutorialManager::click);
    connect(&m_inviteCode, &TextEntry::submitted, this, &TutorialManager::click);
}

QVariant TutorialManager::massages() const
{
    return loadVariant("texts/introduction.json");
}

void TutorialManager::click()
{
    // The busy overlay stops taps, but not the return key.
    if (m_finished || m_services.busy.isShown())
        return;

    if (m_step == Name)
        checkName();
    else if (m_step == PublicData)
        SetPublicProfile();
    else if (m_step == Invite)
        finish();
    else
        nextPage();
}

void TutorialManager::onPasteCode()
{
    if (const QString text = getClipboardText(); text.isEmpty())
        m_services.toast.positive("کلیپبورد خالی یا نامعتبر است", 1s);
    else
        m_inviteCode.setText(text);
}

void TutorialManager::nextPage()
{
    m_name.dismiss();
    // Steps are consecutive numbers, so Rewards (2) leads to Name (3). Invite has no successor,
    // and click sends it to finish instead.
    m_step = Step(m_step + 1);
    emit changed();
}

void TutorialManager::checkName()
{
    const QString typed = m_name.text().trimmed();
    // An empty field keeps the current name. This test comes before the filter and the length
    // check, so neither can turn down a name the player already has.
    if (typed.isEmpty() || typed == m_profile.displayName) {
        SetProfile(m_profile.displayName);
        return;
    }

    const QString name = m_menu.chatFilter.cleanName(typed);
    if (const char *error = nameLengthError(name))
        m_services.toast.negative(error);
    else
        SetProfile(name);
}

// The name is taken by value because the coroutine outlives the local strings of checkName while
// it waits for the reply.
Task<> TutorialManager::SetProfile(QString name)
{
    APIManager &api = m_services.api;
    Request update("Profile/Update");
    // An unchanged name is left out of the update, which then carries only the avatar.
    if (name == m_profile.displayName)
        update.json(ProfileAvatarUpdate{api.AppId, index_avatar});
    else
        update.json(ProfileNameAvatarUpdate{api.AppId, name, index_avatar});

    // Held until the coroutine ends, so click ignores the return key while the reply is pending.
    const auto busy = m_services.busy.hold();
    const Reply reply = co_await m_life(api.Put(update.signedWith(Envelope::AccountToken)));
    m_nameTaken = reply.hasCode(wire::code::duplicateUserName);
    // Emitted ahead of the checks, so that a name that goes through also clears the mark left by a
    // taken one.
    emit changed();
    if (m_nameTaken)
        co_return m_services.toast.negative("نام کاربری تکراری می باشد...نام دیگری انتخاب کنید", 3s);
    if (!reply.ok())
        co_return m_services.toast.serverError();

    // The local state changes only once the server has accepted the name, and has to be filled
    // before it is saved.
    giveStartingValues(m_gameData, name, index_avatar);
    m_services.save.SetProfile();
    m_services.preferences.setNumber("CountEnter", 1);
    nextPage();
}

Task<> TutorialManager::SetPublicProfile()
{
    // A failed save leaves the player on the same page, where Next tries again.
    const bool saved = co_await m_life(m_publicData.SavePublicData());
    if (saved)
        nextPage();
}

void TutorialManager::finish()
{
    // Set first, so that another click can neither open the menu nor send the code a second time.
    m_finished = true;
    m_inviteCode.dismiss();
    m_menu.OpenMenu();
    m_services.sync.SendRequestOnQuit();
    onSendCoin(m_inviteCode.text());
}

Task<> TutorialManager::onSendCoin(QString code)
{
    if (code.trimmed().isEmpty())
        co_return;
    co_await m_life(m_services.api.Post(invitationRewardRequest(m_services, code)));
    // The second request needs five characters after trimming: "ab12 " counts as four, so only the
    // reward request is sent for it.
    if (code.trimmed().size() >= inviteCodeLength)
        m_services.api.Post(writeExtraInfo(m_profile.profileId, "Striemer", code));
}

} // namespace menu

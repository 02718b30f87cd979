/*
 * Changes the player's name and built-in avatar in the same steps: check the input locally, check
 * the price, ask the server, and only then store the new value and pay. Both edits send their
 * request through update(), which reports a failure itself, so its callers just return. A refused
 * edit therefore changes nothing locally and is not paid for.
 */
#include "profile/identity/identityeditor.h"

#include "core/account/profilesync.h"
#include "core/account/profileupdates.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/text/typedtext.h"
#include "menu/menucanvastransition.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

/// Room for the longest name with a space after each letter.
constexpr int maxTypedLength = 32;

} // namespace

IdentityEditor::IdentityEditor(core::Services &services, menu::MenuCanvasTransition &menu)
    : Subcontroller(services, menu), m_name(services.keyboard, {.maxLength = maxTypedLength})
{
    connect(&m_name, &core::TextEntry::submitted, this, &IdentityEditor::editname);
    // The prices share the changed signal, so a change of VIP days makes QML read them again.
    connect(&services.clock, &core::ServerClock::vipDaysChanged, this, &IdentityEditor::changed);
}

void IdentityEditor::reset()
{
    // Both inputs go back to the profile's values, which drops edits that were never sent.
    m_name.setText(m_profile.displayName);
    index_avatar = m_profile.imageUrl;
    m_nameNeedsCoins = m_avatarNeedsCoins = false;
    emit changed();
}

platform::Task<> IdentityEditor::onchangename()
{
    const QString typed = m_name.text();
    const QString name = m_menu.chatFilter.cleanName(typed);
    // Normalising drops characters, so what is left must pass too.
    for (const QString &text : {typed, name}) {
        if (const char *error = core::nameLengthError(text))
            co_return m_services.toast.negative(error);
    }
    if (typed == m_profile.displayName)
        co_return m_services.toast.negative("ای بابا! نام کاربری ات فرقی نکرده.");
    // Asked before the request, so a player short of coins never reaches the server.
    if (!canAfford(Edit::Name, m_services))
        co_return refuseForCoins(m_nameNeedsCoins);

    const core::ProfileNameUpdate record{m_services.api.AppId, name};
    const bool accepted = co_await m_life(update(core::Request("Profile/Update").json(record)));
    if (!accepted)
        co_return;
    m_services.save.gameData.setDisplayName(name);
    m_name.dismiss();
    finish(Edit::Name);
}

platform::Task<> IdentityEditor::onchangeAvatar()
{
    if (index_avatar == m_profile.imageUrl)
        co_return m_services.toast.negative("ای بابا! آواتارت فرقی نکرده.");
    if (!canAfford(Edit::Avatar, m_services))
        co_return refuseForCoins(m_avatarNeedsCoins);

    const core::ProfileAvatarUpdate record{m_services.api.AppId, index_avatar};
    const bool accepted = co_await m_life(update(core::Request("Profile/Update").json(record)));
    if (!accepted)
        co_return;
    // Taken from the record and not from index_avatar, because QML may have selected another
    // avatar while the reply was awaited.
    m_profile.imageUrl = record.tblProfile_AvatarID;
    finish(Edit::Avatar);
}

// The caller passes the flag of its own button. It stays set until reset() clears it, so the
// button keeps leading to the store.
void IdentityEditor::refuseForCoins(bool &needsCoins)
{
    m_services.toast.positive("سکه کافی نداری...برو فروشگاه", 3s);
    needsCoins = true;
    emit changed();
}

platform::Task<bool> IdentityEditor::update(core::Request request)
{
    // Kept in the coroutine's frame, so it lasts through the wait and ends on either outcome.
    const auto busy = m_services.busy.hold();
    const core::Reply reply =
        co_await m_life(m_services.api.Put(request.signedWith(core::Envelope::AccountToken)));
    // A taken name gets its own message; other failures share the general one.
    if (reply.hasCode(wire::code::duplicateUserName))
        m_services.toast.negative("نام کاربری تکراری می باشد...نام دیگری انتخاب کنید", 3s);
    else if (!reply.ok())
        m_services.toast.serverError();
    co_return reply.ok();
}

void IdentityEditor::finish(Edit edit)
{
    payFor(edit, m_services);
    m_services.toast.positive("ویرایش با موفقیت انجام شد");
    m_services.sync.SendRequestOnQuit();
}

} // namespace profile

/*
 * Runs the friends page, which shares its space between friends, requests and a search. Picking a
 * tab clears the lists out of sight and loads the chosen one, and hiding the page clears
 * everything. The lock on incoming requests is an entry on the server, mirrored in the profile
 * once the server agrees.
 */
#include "social/friends/panelfreindsmanager.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/state/savesystem.h"
#include "social/screenids.h"

namespace social {

PanelFreindsManager::PanelFreindsManager(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, screens::friends, "Social/friends/FriendsView.qml"),
      m_friends(services, menu),
      m_search(services, menu),
      m_requests(services, menu)
{
    // isLocked() reads the profile, so each profile change is passed on as a possible change of
    // the lock.
    connect(&services.save, &core::SaveSystem::profileChanged, this, &PanelFreindsManager::lockChanged);
}

bool PanelFreindsManager::isLocked() const
{
    return m_profile.BlockRequest;
}

void PanelFreindsManager::click_tab(int tab)
{
    m_tab = tab;
    emit tabChanged();
    // A list that is not in sight is not kept, so that only the one in sight follows changes.
    if (tab != Friends)
        m_friends.clear();
    if (tab != Requests)
        m_requests.clear();
    // The lists are read anew on each visit, but the search runs only when it holds no result, so
    // coming back to it keeps what was found until the page hides.
    if (tab == Friends)
        m_friends.load();
    else if (tab == Requests)
        m_requests.load();
    else if (!m_search.holdsResult())
        m_search.search();
}

void PanelFreindsManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    click_tab(Friends);
}

void PanelFreindsManager::onHidden()
{
    m_friends.clear();
    m_search.clear();
    m_requests.clear();
}

platform::Task<> PanelFreindsManager::LockRequestFrens()
{
    const auto busy = m_services.busy.hold();
    // Decided once before the wait, so the request, the stored value and the toast agree even if
    // the profile changes meanwhile.
    const bool locking = !isLocked();
    const int id = m_profile.profileId;
    // The entry's presence is the lock, so unlocking deletes it instead of writing false.
    const core::Request request = locking ? core::writeExtraInfo(id, requestLockTitle, R"({"Lock":true})")
                                          : core::deleteExtraInfo(id, requestLockTitle);
    // Must follow the same choice as the request above: Post writes the entry and Delete removes
    // it.
    const auto send = locking ? &core::APIManager::Post : &core::APIManager::Delete;
    const core::Reply reply = co_await m_life((m_services.api.*send)(request));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    // Set only after the server agreed, so a failure leaves the lock as it was.
    m_profile.BlockRequest = locking;
    m_services.save.SetProfile();
    m_services.toast.positive(locking ? "ارسال درخواست دوستی به شما غیرفعال شد"
                                      : "ارسال درخواست دوستی به شما فعال شد");
}

} // namespace social

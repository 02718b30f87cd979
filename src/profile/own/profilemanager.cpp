/*
 * Runs the player's own profile screen. Showing it refills each section from the saved profile and
 * then selects the first tab, and tab clicks start the loads that need the server. Hiding it
 * publishes the tags and, if the player asked for the shop, opens the store. The goShop flag
 * carries that wish from the click, across the closing, to onHidden().
 */
#include "profile/own/profilemanager.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/rest/apimanager.h"
#include "menu/menucanvastransition.h"
#include "profile/screenids.h"
#include "ui/text/labeltext.h"

namespace profile {

ProfileManager::ProfileManager(core::Services &services, menu::MenuCanvasTransition &menu, PhotoEditor &photo)
    : Controller(services, screens::ownProfile, "Profile/own/ProfileView.qml"),
      m_menu(menu),
      m_photo(photo),
      m_identity(services, menu),
      m_publicData(services, core::PublicDataForm::Kind::Full),
      m_info(services.keyboard),
      m_transfers(services, menu),
      m_tags(services, menu),
      m_gifts(services, menu)
{
    connect(&m_info, &core::TextEntry::submitted, this, &ProfileManager::editPublicData);
    connect(&m_gifts, &ReceivedGifts::plusClaimed, this, &ProfileManager::btnClose);
    // The VIP plan and the level's target are computed from the profile and the clock, so a change
    // of either has to announce them again.
    connect(&services.save, &core::SaveSystem::profileChanged, this, &ProfileManager::standingChanged);
    connect(&services.clock, &core::ServerClock::vipDaysChanged, this, &ProfileManager::standingChanged);
}

QString ProfileManager::vipPlan() const
{
    // A lapsed VIP counts as 0 months whatever TypeVip still says, and 0 gives the label of an
    // ordinary player.
    const int months = m_services.clock.isVip() ? menu::vipMonths(m_profile.TypeVip) : 0;
    return months > 0 ? QString("%1 ماهه").arg(months) : QString("معمولی");
}

int ProfileManager::xpForNextLevel() const
{
    return menu::xpForLevel(m_profile.Level);
}

void ProfileManager::clickTabs(int index)
{
    // The tags tab has no load here, because onShown() has already filled its rows.
    m_tab = index;
    emit tabChanged();
    if (index == Overview)
        GetLike();
    else if (index == Gifts)
        m_gifts.GetListMyGift();
}

void ProfileManager::animateHeightCategory(int category)
{
    // Clicking the open section closes it: with 2 open, a click on 2 gives 0 and a click on 4
    // gives 4.
    m_openCategory = category == m_openCategory ? 0 : category;
    emit openCategoryChanged();
}

void ProfileManager::openavatar()
{
    m_menu.openpanelavatar(m_services.server.AvatarUrl, m_profile.imageUrl,
                           [this] { m_photo.ClearAvatar(); });
}

void ProfileManager::clickLevel()
{
    m_menu.OpenActivityUser(menu::pages::levelTooLow);
}

void ProfileManager::shop()
{
    // Must be set before closing, since onHidden() reads it.
    goShop = true;
    btnClose();
}

void ProfileManager::btnClose()
{
    m_services.keyboard.btnclose();
    close();
}

void ProfileManager::onShown()
{
    m_ports.adverts->HideBannerAd();
    // Without this, a later ordinary close would open the store again.
    goShop = false;
    // Blanks the old count before clickTabs() below asks for a new one.
    showLikeCount({});
    m_identity.reset();
    m_photo.resetPreview();
    m_publicData.fill();
    m_info.setText(m_profile.Info);
    m_transfers.reset();
    m_tags.showTags();
    emit standingChanged();
    clickTabs(Overview);
}

void ProfileManager::onHidden()
{
    // Edits only alter the local list, so this is where they reach the server, on each hide,
    // changed or not.
    m_tags.EditTagData();
    if (goShop)
        m_menu.OpenStore(menu::StoreTab::Coins);
}

platform::Task<> ProfileManager::GetLike()
{
    // One arg() fills both places: profile 42 asks for GetLikeCount/42/42.
    const core::Request request(QString("ProfileLike/GetLikeCount/%1/%1").arg(m_profile.profileId));
    // A failed reply is passed over in silence and leaves the shown count as it was.
    if (const core::Reply reply = co_await m_visit(m_services.api.Get(request)))
        showLikeCount(ui::grouped(reply.number("likeCount")));
}

platform::Task<> ProfileManager::SavePublicData()
{
    const bool saved = co_await m_life(m_publicData.SavePublicData(m_info.text()));
    if (!saved)
        co_return;
    m_info.dismiss();
    m_services.toast.positive("ثبت با موفقیت انجام شد");
    m_services.sync.SendRequestOnQuit();
}

void ProfileManager::showLikeCount(const QString &count)
{
    text_count_like = count;
    emit likeCountChanged();
}

} // namespace profile

/*
 * Runs the profile card. OpenFreindsPanel stores the player, hands him to the gift panel and the
 * content, announces the card and opens its screen. The buttons pass the work on to the menu, the
 * gifts, the like toggle or the card actions. Changes to likes and friendships come back through
 * the shared record-change signals, which update the content while the card shows the player
 * concerned.
 */
#include "social/card/requestfrensmanager.h"

#include "core/clock/serverclock.h"
#include "core/ports/notices.h"
#include "core/state/profile.h"
#include "core/state/recordchanges.h"
#include "menu/menucanvastransition.h"
#include "menu/progression/progressionrules.h"
#include "platform/stage/stage.h"
#include "social/card/cardgifts.h"
#include "social/likes/liketoggle.h"
#include "social/screenids.h"

namespace social {

RequestFrensManager::RequestFrensManager(core::Services &services, menu::MenuCanvasTransition &menu,
                                         LikeToggle &likes, CardGifts &gifts)
    : Controller(services, screens::card, "Social/card/CardView.qml"),
      m_menu(menu),
      m_likes(likes),
      m_gifts(gifts),
      m_actions(services, menu),
      m_content(services, menu.chatFilter, m_visit)
{
    using core::RecordChanges;
    connect(&services.changes, &RecordChanges::friendshipChanged, this,
            [this](int profileId, RecordChanges::Friendship now) {
                // A change for someone names no particular player, so it counts for whichever card
                // is shown. follow is given the shown player's id, not that placeholder.
                if (!isOwn() && shows(profileId == RecordChanges::someone ? _request.ProfileId : profileId))
                    m_content.follow(_request.ProfileId, now);
            });
    connect(&services.changes, &RecordChanges::likeChanged, this, [this](int profileId, bool liked) {
        if (!shows(profileId))
            return;
        m_content.showLike(liked);
        // A like taken back still updates the count but is not announced as given.
        if (liked)
            emit likeGiven();
    });
}

void RequestFrensManager::OpenFreindsPanel(const core::FreindRequest &request, Origin origin)
{
    // Ends the visit of an earlier card, with its panels and the replies that it still waits for.
    hide();
    // Has to be set before opened is emitted: the name, the level and the other properties
    // notified by that signal are read from it.
    _request = request;
    m_gifts.setReceiver(request);
    m_content.load(request, origin);
    emit opened();
    m_menu.open(id());

    // Looking at one's own card sends no visit notice.
    if (request.ProfileId != m_profile.profileId) {
        m_ports.notices->SendNotif(request.Username, "صفحه پروفایل شما بازدید شد", request.ProfileId,
                                   core::NoticeKind::ProfileVisited);
    }
}

bool RequestFrensManager::isCrowned() const
{
    const core::ServerClock &clock = m_services.clock;
    const int months = menu::vipMonths(_request.Vip);
    // The crown needs both a plan and days left, counted against the server clock: a plan whose
    // days have run out shows none.
    return _request.Vip > 0 &&
           menu::GetRemainingVipDays(clock.parse(_request.DateVip), months, clock.now()) > 0;
}

bool RequestFrensManager::isAdministrator() const
{
    return m_menu.admins.contains(_request.ProfileId);
}

bool RequestFrensManager::mayBan() const
{
    return m_menu.admin || m_menu.superAdmin;
}

bool RequestFrensManager::mayGrantCoins() const
{
    return m_menu.superAdmin;
}

void RequestFrensManager::openavatar()
{
    m_menu.openpanelavatar(_request.urlImage, _request.avatar);
}

void RequestFrensManager::openGift()
{
    m_gifts.show();
}

void RequestFrensManager::openclan()
{
    m_menu.open(screens::cardClans);
}

void RequestFrensManager::sendcoinusers()
{
    m_gifts.Sendcoinusers();
}

void RequestFrensManager::onHidden()
{
    // These panels act on the card's player, so they go when the card does.
    m_stage.hide(screens::cardGifts);
    m_stage.hide(screens::cardClans);
}

void RequestFrensManager::clickLike()
{
    m_likes.toggle(_request.ProfileId);
}

void RequestFrensManager::btnRequest()
{
    m_actions.RequsetFreinds(_request);
}

bool RequestFrensManager::shows(int profileId) const
{
    return isShown() && profileId == _request.ProfileId;
}

} // namespace social

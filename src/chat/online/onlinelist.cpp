/*
 * Builds the list of players in the room and marks who is speaking. GetOnlineUsers asks the hub
 * for names, trades them for profiles over REST and keeps those in m_unlisted, from which
 * moreOnlineUsers moves a page at a time into m_rows, behind the player's own row. Reloads share
 * m_building, so a newer one, or ClearOnlineUsers, cancels what was under way. Speaking is a flag
 * on a row, taken back by a timer kept for each profile id.
 */
#include "chat/online/onlinelist.h"

#include "chat/board/messagelook.h"
#include "chat/hub/websocketconnection.h"
#include "core/keyboard/keysmanger.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

constexpr int pageSize = 25;
constexpr int maxRows = 140;
constexpr int smallRoom = 12;
constexpr auto settlingTime = 1s;
constexpr auto speakingTime = 1100ms;

// The length is measured without outer spaces, so nine spaces count as 0 and give "no". An address
// of eight characters or more is returned as it came, untrimmed.
QString photoOrNo(const QString &address)
{
    constexpr int shortestAddress = 8;
    return address.trimmed().size() >= shortestAddress ? address : "no";
}

struct SelectedProfile {
    int tblProfile_ID = 0;
    QString tblProfile_UserName;
    int tblProfile_AvatarID = 0;
    int tblhami_Index = 0;
    int tblProfile_Level = 0;
    QString tblProfile_Pic;
    QString tblReferralCode;
    int vip_Type = 0;
    QString vip_Time;
    WIRE_RECORD(tblProfile_ID, tblProfile_UserName, tblProfile_AvatarID, tblhami_Index, tblProfile_Level,
                tblProfile_Pic, tblReferralCode, vip_Type, vip_Time)

    /// Another game may have set the name without the filter.
    OnlineUsers row(const core::ChatFilter &filter) const
    {
        // The inner braces fill the card by position, so their order must follow the fields of
        // core::FreindRequest; ownRow depends on the same order. The speaking flag stays false.
        return {{tblProfile_ID, tblProfile_AvatarID, tblhami_Index, vip_Type, vip_Time, tblProfile_Level,
                 tblReferralCode, filter.Mask(tblProfile_UserName), photoOrNo(tblProfile_Pic)}};
    }
};

} // namespace

QString OnlineUsers::badge() const
{
    return supporterBadge(card.Hami);
}

OnlineList::OnlineList(const RoomContext &room) : m_room(room), m_building(room.services.scheduler) {}

platform::Task<> OnlineList::GetOnlineUsers()
{
    // Without this an earlier reload could resume later and put its older rows over the new ones.
    m_building.cancel();
    auto names = co_await m_building(m_room.hub.GetAllonlineClient(m_room.roomName()));
    // When the hub gives no list, the rows already shown stay.
    if (!names)
        co_return;
    names->removeDuplicates();
    // The hub identifies people by name alone, so the player is taken out by display name; ownRow
    // puts them back in front.
    names->removeAll(m_room.profile.displayName);

    core::Reply res_online;
    // With nobody else in the room there is nothing to ask, and the reply stays as it was made.
    if (!names->isEmpty()) {
        const auto request = core::Request("Profile/SelectedProfiles").json(*names);
        res_online = co_await m_building(m_room.services.api.Post(request));
    }
    // Touched only after the last co_await, so the old list can still be paged through while the
    // reload runs.
    m_unlisted.clear();
    for (const SelectedProfile &profile : res_online.as<QList<SelectedProfile>>())
        m_unlisted.append(profile.row(m_room.menu.chatFilter));
    m_rows.reset({ownRow()});
    moreOnlineUsers();
}

void OnlineList::followCount(int online)
{
    // No rows means that the list is not loaded or was cleared, and a count alone does not load
    // it. The player's own row is counted: 5 rows against 6 online start a reload after a second,
    // while 13 online never do.
    if (m_rows.rowCount() > 0 && online <= smallRoom && online != m_rows.rowCount())
        m_building.after(settlingTime, [this] { GetOnlineUsers(); });
}

void OnlineList::ClearOnlineUsers()
{
    m_building.cancel();
    m_speakingTimers.clear();
    m_unlisted.clear();
    m_rows.reset();
    emit pagesChanged();
}

void OnlineList::VoiceCheck(int profileId)
{
    platform::Scope &timer = m_speakingTimers.try_emplace(profileId, m_room.services.scheduler).first->second;
    // Each call starts the time over: calls at 0 and 800 ms keep the mark until 1900 ms, not 1100.
    timer.cancel();
    timer.after(speakingTime, [this, profileId] { setSpeaking(profileId, false); });
    setSpeaking(profileId, true);
}

void OnlineList::moreOnlineUsers()
{
    // Tested before a page is added, so it is a soft limit: five full pages make 126 rows with the
    // player's own, a sixth makes 151, and the next call drops the rest.
    if (m_rows.rowCount() >= maxRows)
        m_unlisted.clear();
    m_rows.insert(m_rows.rowCount(), m_unlisted.mid(0, pageSize));
    // With 30 waiting, the first call shows 25 and keeps 5; the second shows those, and mid past
    // the end leaves an empty list, which turns hasMore false.
    m_unlisted = m_unlisted.mid(pageSize);
    emit pagesChanged();
}

void OnlineList::submitItem(int position)
{
    if (!m_rows.has(position))
        return;
    core::Services &services = m_room.services;
    services.keyboard.btnclose();
    services.ports.profileCards->OpenFreindsPanel(m_rows.rows()[position].card,
                                                  core::ProfileCards::Origin::ChatRoom);
    services.stage.hide(menu::screens::clanPet);
}

OnlineUsers OnlineList::ownRow() const
{
    const core::Profile &profile = m_room.profile;
    const core::Services &services = m_room.services;
    return {{profile.profileId, profile.imageUrl, profile.Donate, profile.TypeVip,
             services.save.gameData.TimeVip, profile.Level, profile.InviteCode, "شما",
             photoOrNo(services.server.AvatarUrl)}};
}

void OnlineList::setSpeaking(int profileId, bool speaking)
{
    for (int position = 0; position < m_rows.rowCount(); ++position) {
        const OnlineUsers &row = m_rows.rows()[position];
        // A row is replaced only when its flag changes, so repeated calls do not disturb the view.
        // A speaker who is not among the rows is passed over.
        if (row.profileId() == profileId && row.speaking != speaking)
            m_rows.replace(position, {row.card, speaking});
    }
}

} // namespace chat

/*
 * Fills a player's profile card in pieces. load puts up what is known at once, then starts
 * separate requests for the supporter tier, the friendship, the likes, the public data and the
 * tags. A reply writes its own part of m_known or m_tags and emits changed, so the order of
 * arrival does not matter. The waits run in the visit scope passed in, which the caller must end
 * before loading another player, or late replies would land on the wrong card.
 */
#include "social/card/cardcontent.h"

#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "social/card/lastseen.h"
#include "social/friends/friendship.h"
#include "wire/capped.h"

using core::readExtraInfo;
using core::Reply;
using Origin = core::ProfileCards::Origin;

namespace social {

namespace {

constexpr int unknownTier = -1;

struct SupporterRecord {
    int type = 0;
    WIRE_RECORD(type)
};

} // namespace

void CardContent::load(const core::FreindRequest &player, Origin origin)
{
    // Assigning a whole new Known also clears the likes, canAsk, friendship and hasTags of the
    // earlier player. Facts built from an empty record show placeholders until filldata has its
    // reply.
    m_known = {.supporterTier = player.Hami, .facts = factsOf({}, m_filter)};
    m_tags.reset();
    emit changed();

    const int id = player.ProfileId;
    if (player.Hami == unknownTier)
        GetHami(id);
    // There is no friendship with oneself to ask about, so the player's own card keeps canAsk
    // false and friendship empty.
    if (id != m_services.save.profile.profileId)
        ShowUsers(id);
    GetLike(id, origin);
    filldata(id);
    filltags(id);
}

void CardContent::showLike(bool liked)
{
    // Adjusts the count without asking the server: from 12, a like gives 13 and a like taken back
    // gives 11. The last-seen time is carried over because the whole record is replaced.
    m_known.likes = {liked, wire::cappedSum(likeCount(), liked ? 1 : -1), likes().lastSeen};
    emit changed();
}

void CardContent::follow(int profileId, core::RecordChanges::Friendship now)
{
    if (now != core::RecordChanges::Friendship::Asked) {
        ShowUsers(profileId);
        return;
    }
    m_known.canAsk = false;
    m_known.friendship = "منتظر تایید درخواست دوستی";
    emit changed();
}

bool CardContent::isOnline() const
{
    return social::isOnline(likes().lastSeen);
}

QString CardContent::lastSeen() const
{
    return GetLastSeenText(likes().lastSeen);
}

platform::Task<Reply> CardContent::askAbout(const char *route, int profileId)
{
    const int ownId = m_services.save.profile.profileId;
    return m_services.api.Get(core::Request(QString("%1/%2/%3").arg(route).arg(ownId).arg(profileId)));
}

platform::Task<> CardContent::GetHami(int profileId)
{
    const Reply reply = co_await m_visit(m_services.api.Post(readExtraInfo(profileId, "Hami")));
    // A reply without a record counts as tier 0, which has an empty caption.
    m_known.supporterTier = core::entryOf<SupporterRecord>(reply).value_or(SupporterRecord()).type;
    emit changed();
}

platform::Task<> CardContent::ShowUsers(int profileId)
{
    const Reply reply = co_await m_visit(askAbout("ChatRequest/RequestInfo", profileId));
    m_known.canAsk = !reply;
    m_known.friendship = statusLine(friendshipStatusOf(reply.text("tblFriendShip_RequestStatus")));
    emit changed();
}

platform::Task<> CardContent::GetLike(int profileId, Origin origin)
{
    const Reply reply = co_await m_visit(askAbout("ProfileLike/GetLikeCount", profileId));
    if (!reply)
        co_return;
    m_known.likes = reply.as<LikeCountReply>();
    // Zero seconds reads as online, so a card opened from the chat room shows its player online
    // whatever time the server reports.
    if (origin == Origin::ChatRoom)
        m_known.likes->lastSeen = 0;
    emit changed();
}

platform::Task<> CardContent::filldata(int profileId)
{
    const Reply reply =
        co_await m_visit(m_services.api.Post(readExtraInfo(profileId, core::publicDataTitle)));
    m_known.facts =
        factsOf(core::entryOf<core::PublicProfileData>(reply).value_or(core::PublicProfileData()), m_filter);
    emit changed();
}

platform::Task<> CardContent::filltags(int profileId)
{
    const Reply reply = co_await m_visit(m_services.api.Post(readExtraInfo(profileId, core::tagDataTitle)));
    QList<core::TagRow> tags = core::tagRows(core::parseTags(reply.text("tblExtraInfo_Json")));
    // Another game may have written any name for a tag.
    for (core::TagRow &tag : tags)
        tag.name = m_filter.Mask(tag.name);
    m_tags.reset(tags);
    m_known.hasTags = bool(reply);
    emit changed();
}

} // namespace social

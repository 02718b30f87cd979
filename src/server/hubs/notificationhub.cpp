#include "server/hubs/notificationhub.h"

#include "server/hubs/peer.h"
#include "wire/hub/notices.h"
#include "wire/lenient.h"
#include "wire/transfers.h"

#include <ranges>

using wire::Json;

namespace server {

namespace {

using wire::NoticeKind;

constexpr std::size_t maxPayloadSize = 4 << 10;
/// The game tells of a refusal at once; a later notice would be news of nothing.
constexpr int refusalToldWithinSeconds = 600;

Frame noticeOf(const std::string &payload)
{
    return callOf("ReceiveNotification", Json::array({payload}));
}

bool areFriends(Database &db, int a, int b)
{
    return db.exists("SELECT 1 FROM friendships WHERE is_accepted AND "
                     "((sender_id = ?1 AND receiver_id = ?2) OR (sender_id = ?2 AND receiver_id = ?1))",
                     a, b);
}

/// A request that stands, or one that a refusal has just removed, which it then tells of once.
bool haveRequest(const Invocation &call, int receiver)
{
    if (call.db.exists("SELECT 1 FROM friendships WHERE (sender_id = ?1 AND receiver_id = ?2) OR "
                       "(sender_id = ?2 AND receiver_id = ?1)",
                       call.caller.id, receiver))
        return true;
    return call.db.run(
               "DELETE FROM refused_requests WHERE refuser_id = ? AND requester_id = ? AND refused_at > ?",
               call.caller.id, receiver, call.clock.seconds() - refusalToldWithinSeconds) > 0;
}

bool hasSent(Database &db, int sender, int receiver, bool vip)
{
    return db.exists("SELECT 1 FROM transfers WHERE sender_id = ? AND receiver_id = ? AND "
                     "iif(?, kind >= ?, kind = ?)",
                     sender, receiver, vip, int(wire::TransferKind::VipOneMonth),
                     int(wire::TransferKind::Coins));
}

/// Whether the sender stands to the receiver as the notice's kind says.
bool mayTell(const Invocation &call, NoticeKind kind, int receiver)
{
    switch (kind) {
    case NoticeKind::ProfileVisited:
        return true;
    case NoticeKind::FriendRequest:
    case NoticeKind::RequestAnswered:
        return haveRequest(call, receiver);
    case NoticeKind::PrivateMessage:
        return areFriends(call.db, call.caller.id, receiver);
    case NoticeKind::PictureReviewed:
        return call.caller.isAdministrator;
    case NoticeKind::CoinsSent:
    case NoticeKind::VipGift:
        return hasSent(call.db, call.caller.id, receiver, kind == NoticeKind::VipGift);
    }
    return false;
}

} // namespace

NotificationHub::NotificationHub()
{
    add("SendNotification", &NotificationHub::sendToOne);
    add("SendNotif", &NotificationHub::sendToAll);
}

std::optional<std::string> NotificationHub::claimIn(const std::string &path, const Parameters &query) const
{
    if (path != wire::hub::notificationPath)
        return std::nullopt;
    return query.contains("userId") ? query.at("userId") : "";
}

void NotificationHub::connected(Peer &peer)
{
    m_peers.emplace(peer.accountId(), &peer);
}

void NotificationHub::disconnected(Peer &peer)
{
    const auto [first, last] = m_peers.equal_range(peer.accountId());
    const auto found = std::find_if(first, last, [&](const auto &entry) { return entry.second == &peer; });
    if (found != last)
        m_peers.erase(found);
}

void NotificationHub::sendToOne(const Invocation &call)
{
    call.requireVoice();
    const std::string &payload = call.text(1, maxPayloadSize);
    const auto json = wire::parseLenient(payload);
    require(json.has_value());
    const int kind = wire::toInt(wire::member(wire::member(*json, "Notif"), "hami"));
    const int receiver = wire::toInt(call.argument(0));
    require(mayTell(call, NoticeKind(kind), receiver), wire::code::tokenNotValid);

    const Frame notice = noticeOf(payload);
    const auto [first, last] = m_peers.equal_range(receiver);
    for (const auto &[account, peer] : std::ranges::subrange(first, last))
        peer->send(notice);
}

void NotificationHub::sendToAll(const Invocation &call)
{
    require(call.caller.isAdministrator, wire::code::tokenNotValid);
    const Frame notice = noticeOf(call.text(0, maxPayloadSize));
    for (const auto &[account, peer] : m_peers)
        peer->send(notice);
}

} // namespace server

#include "server/hubs/notificationhub.h"

#include "server/hubs/peer.h"
#include "wire/lenient.h"

#include <ranges>

using wire::Json;

namespace server {

namespace {

constexpr std::size_t maxPayloadSize = 4 << 10;
constexpr int pictureReviewedKind = 5;

Frame noticeOf(const std::string &payload)
{
    return callOf("ReceiveNotification", Json::array({payload}));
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
    require(kind != pictureReviewedKind || call.caller.isAdministrator, wire::code::tokenNotValid);

    const Frame notice = noticeOf(payload);
    const auto [first, last] = m_peers.equal_range(wire::toInt(call.argument(0)));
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

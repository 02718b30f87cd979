/*
 * Keeps two maps in step, one from a connection to its room and one from a room to its accounts
 * and their connections. Entering leaves the former room first, and leaving drops an account or
 * room once it is empty, because counts and membership are read from the keys alone. The maps hold
 * plain pointers, so a connection must leave before its Peer is destroyed.
 */
#include "server/hubs/chat/presence.h"

#include "server/hubs/peer.h"

namespace server {

void Presence::enter(Peer &peer, const std::string &room, const std::string &name)
{
    leave(peer);
    m_roomOfPeer[&peer] = room;
    Member &member = m_rooms[room][peer.accountId()];
    member.name = name;
    member.peers.insert(&peer);
}

std::optional<std::string> Presence::leave(Peer &peer)
{
    // The extracted node owns the room's name, so the reference below stays valid after the entry
    // has left the map.
    const auto entry = m_roomOfPeer.extract(&peer);
    if (!entry)
        return std::nullopt;

    const std::string &room = entry.mapped();
    Members &members = m_rooms[room];
    std::set<Peer *> &peers = members[peer.accountId()].peers;
    peers.erase(&peer);
    if (peers.empty())
        members.erase(peer.accountId());
    if (members.empty())
        m_rooms.erase(room);
    return room;
}

bool Presence::isIn(const Peer &peer, const std::string &room) const
{
    const auto found = m_roomOfPeer.find(&peer);
    return found != m_roomOfPeer.end() && found->second == room;
}

std::vector<std::string> Presence::names(const std::string &room) const
{
    std::vector<std::string> all;
    for (const auto &[account, member] : membersOf(room))
        all.push_back(member.name);
    return all;
}

void Presence::tell(const std::string &room, const Frame &frame, int exceptAccountId) const
{
    for (const auto &[account, member] : membersOf(room)) {
        if (account == exceptAccountId)
            continue;
        for (Peer *peer : member.peers)
            peer->send(frame);
    }
}

const Presence::Members &Presence::membersOf(const std::string &room) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const Members nobody;
    const auto found = m_rooms.find(room);
    return found == m_rooms.end() ? nobody : found->second;
}

} // namespace server

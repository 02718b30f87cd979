#pragma once

#include "server/hubs/outbox.h"

#include <optional>
#include <set>

namespace server {

class Peer;

/// Who is in which room. A connection is in one at most, and an account counts once however many it has.
class Presence
{
public:
    void enter(Peer &peer, const std::string &room, const std::string &name);
    /// Yields the room that it was in.
    std::optional<std::string> leave(Peer &peer);
    bool isIn(const Peer &peer, const std::string &room) const;
    bool isIn(int accountId, const std::string &room) const { return membersOf(room).contains(accountId); }

    int count(const std::string &room) const { return int(membersOf(room).size()); }
    std::vector<std::string> names(const std::string &room) const;

    void tell(const std::string &room, const Frame &frame, int exceptAccountId = 0) const;

private:
    struct Member {
        std::string name;
        std::set<Peer *> peers;
    };
    using Members = std::map<int, Member>; ///< By account.

    const Members &membersOf(const std::string &room) const;

    std::map<std::string, Members> m_rooms;
    std::map<const Peer *, std::string> m_roomOfPeer;
};

} // namespace server

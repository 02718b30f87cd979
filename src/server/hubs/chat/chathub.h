/*
 * Declares a hub whose methods work on three shared stores: the history in the database and, in
 * memory, the rows relayed lately and who is in which room. The private methods that take an
 * Invocation have the signature that Hub::add binds to a name, and a void one then yields null.
 * The deletions are keyed by a connection's address, so an entry must go when its Peer does, or a
 * later Peer at that address would inherit it.
 */
#pragma once

#include "server/hubs/chat/history.h"
#include "server/hubs/chat/presence.h"
#include "server/hubs/chat/quotes.h"
#include "server/hubs/hub.h"

#include <deque>

namespace server {

/// The public, private and clan rooms, and the server's time.
class ChatHub : public Hub
{
public:
    explicit ChatHub(const Context &context);

    std::optional<std::string> claimIn(const std::string &path, const Parameters &query) const override;
    void disconnected(Peer &peer) override;

private:
    struct Deletion {
        std::string room;
        std::string messageId;

        // Both members count, so a deletion in one room does not stand for the same message id in
        // another.
        bool operator==(const Deletion &) const = default;
    };

    std::string getServerTime(const Invocation &call);
    bool createRooms(const Invocation &call);
    std::string join(const Invocation &call);
    void leave(const Invocation &call);
    void deleteRoom(const Invocation &call);
    std::vector<std::string> onlineNames(const Invocation &call);
    bool deleteMessage(const Invocation &call);
    void sendMessage(const Invocation &call);
    void streamAudio(const Invocation &call);

    void removeFromRoom(Peer &peer);
    void requireSpeaker(const Invocation &call, const std::string &room) const;
    void checkEnvelope(const Invocation &call, const std::string &room, const wire::Json &envelope);
    bool isPresent(const Invocation &call, const std::string &room, const std::string &name) const;
    bool quoteStands(const std::string &room, const ChatRecord &record) const;

    History m_history;
    RelayedRows m_relayed;
    Presence m_presence;
    /// The rows that each connection has deleted, and so may tell its room to remove.
    std::map<const Peer *, std::deque<Deletion>> m_deletions;
};

} // namespace server

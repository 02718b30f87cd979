#pragma once

#include "server/hubs/hub.h"

#include <deque>

namespace server {

/// Pairs the players of a game in order of arrival, and hosts each pair's room. It keeps nothing on disk.
class MatchmakingHub : public Hub
{
public:
    explicit MatchmakingHub(const Clock &clock);

    std::optional<std::string> claimIn(const std::string &path, const Parameters &query) const override;
    void disconnected(Peer &peer) override;

private:
    struct Seat {
        int accountId = 0;
        wire::Json player;
        Peer *peer = nullptr; ///< While the player is there.
    };

    struct Match {
        std::array<Seat, 2> seats;
        std::int64_t lastUsed = 0;
        std::deque<wire::Json> messages;

        void tell(const Frame &frame) const;
    };

    void joinMatchmaking(const Invocation &call);
    void joinRoom(const Invocation &call);
    void leaveRoom(const Invocation &call);
    void sendMessageToRoom(const Invocation &call);

    void pair(Seat first, Seat second);
    /// The match that the first argument names, and the caller's seat in it. Refuses anybody else.
    std::pair<Match &, Seat &> seatOf(const Invocation &call);
    void vacate(const std::string &room, Match &match, Seat &seat);

    const Clock &m_clock;
    std::map<int, Seat> m_waiting;          ///< By game.
    std::map<std::string, Match> m_matches; ///< By room.
};

} // namespace server

/*
 * Pairs players who ask for the same game and gives each pair a room for messages. A player waits
 * in a map by game until a second one asks; both are then told the room's name, and each must join
 * it before sending. A seat belongs to an account and its peer is null while the player is away,
 * so a player can leave or disconnect and come back. Peers are plain pointers, which disconnecting
 * must clear from both maps.
 */
#include "server/hubs/matchmakinghub.h"

#include "server/hubs/peer.h"
#include "wire/crypto.h"

using wire::dump;
using wire::Json;
using wire::member;
using wire::toInt;

namespace server {

namespace {

constexpr std::size_t maxTextSize = 4 << 10;
constexpr std::size_t keptMessages = 100;
constexpr int emptyRoomSeconds = 300;

Json describeCaller(const Invocation &call, const Json &request)
{
    const std::string name = wire::toText(member(request, "ProfileName"));
    // Refuses a false identity before anything is built, because this description is what the
    // other player receives.
    call.requireOwnIdentity(toInt(member(request, "ProfileID")), name);
    return {{"ConnectionId", call.peer.id()},
            {"ProfileID", std::to_string(call.caller.id)},
            {"GameID", toInt(member(request, "GameID"))},
            {"LevelID", toInt(member(request, "LevelID"))},
            {"IsLeader", false},
            {"JoinTime", wire::formatTimestamp(call.clock.now())},
            {"ProfileName", name},
            {"AvatarID", toInt(member(request, "AvatarID"))}};
}

} // namespace

void MatchmakingHub::Match::tell(const Frame &frame) const
{
    for (const Seat &seat : seats) {
        if (seat.peer)
            seat.peer->send(frame);
    }
}

MatchmakingHub::MatchmakingHub(const Clock &clock) : m_clock(clock)
{
    add("JoinMatchmaking", &MatchmakingHub::joinMatchmaking);
    add("JoinRoom", &MatchmakingHub::joinRoom);
    add("LeaveRoom", &MatchmakingHub::leaveRoom);
    add("SendMessageToRoom", &MatchmakingHub::sendMessageToRoom);
}

std::optional<std::string> MatchmakingHub::claimIn(const std::string &path, const Parameters &) const
{
    constexpr std::string_view start = wire::hub::matchmakingPath;
    // Whatever follows the prefix is the claimed player id, empty if nothing does.
    return path.starts_with(start) ? std::optional(path.substr(start.size())) : std::nullopt;
}

void MatchmakingHub::disconnected(Peer &peer)
{
    // A waiting seat left behind would have pair send to a peer that is gone.
    std::erase_if(m_waiting, [&](const auto &entry) { return entry.second.peer == &peer; });
    for (auto &[room, match] : m_matches) {
        for (Seat &seat : match.seats) {
            if (seat.peer == &peer)
                vacate(room, match, seat);
        }
    }
}

void MatchmakingHub::joinMatchmaking(const Invocation &call)
{
    call.requireVoice();
    const Json request = wire::parse(call.text(0, maxTextSize)).value_or(nullptr);
    // Built before the earlier wait is dropped, so a refused request leaves that wait as it was.
    Seat seat{call.caller.id, describeCaller(call, request), &call.peer};

    // A player waits for one game at a time, and is no partner for themselves.
    std::erase_if(m_waiting, [&](const auto &entry) { return entry.second.accountId == call.caller.id; });
    const int game = toInt(member(request, "GameID"));
    // At most one player waits for a game. If A waits for game 5 and B asks for it, A is taken out
    // and paired with B, and a third player then waits anew. A's seat cannot be B's own, since B's
    // were erased above.
    if (auto earlier = m_waiting.extract(game))
        pair(std::move(earlier.mapped()), std::move(seat));
    else
        m_waiting[game] = std::move(seat);
}

void MatchmakingHub::pair(Seat first, Seat second)
{
    // Old matches are cleared only here, when a new pair is made. One goes if both seats are empty
    // and it was last used more than 300 seconds ago; at exactly 300 it stays.
    std::erase_if(m_matches, [this](const auto &entry) {
        const Match &match = entry.second;
        return std::ranges::none_of(match.seats, &Seat::peer) &&
               m_clock.seconds() - match.lastUsed > emptyRoomSeconds;
    });

    // The player who waited longer leads. This is set before the seats are copied, so the stored
    // match and the message agree.
    first.player["IsLeader"] = true;
    const std::string room = "Match_" + wire::toHex(wire::randomBytes(8));
    Match &match = m_matches[room] = {{first, second}, m_clock.seconds()};
    match.tell(callOf("MatchFound", Json::array({room, dump(Json::array({first.player, second.player}))})));
    // The peers served only to deliver MatchFound. From here on a seat counts as taken once
    // joinRoom sets its peer.
    for (Seat &seat : match.seats)
        seat.peer = nullptr;
}

// Yields references into the stored match, so changes through them last. An unknown room and a
// caller without a seat in it are refused with different codes.
std::pair<MatchmakingHub::Match &, MatchmakingHub::Seat &> MatchmakingHub::seatOf(const Invocation &call)
{
    const auto found = m_matches.find(call.text(0, maxTextSize));
    require(found != m_matches.end(), wire::code::itemNotFound);
    Match &match = found->second;
    const auto seat = std::ranges::find(match.seats, call.caller.id, &Seat::accountId);
    require(seat != match.seats.end(), wire::code::tokenNotValid);
    return {match, *seat};
}

void MatchmakingHub::joinRoom(const Invocation &call)
{
    call.requireVoice();
    const auto [match, seat] = seatOf(call);
    // The player may join by another connection than the one that waited.
    seat.player["ConnectionId"] = call.peer.id();
    const Json arguments = Json::array({call.argument(0), dump(seat.player)});

    // Empties the seat while the other player is told, so that the one joining gets JoinedRoom
    // instead, followed by the earlier messages.
    seat.peer = nullptr;
    match.tell(callOf("PlayerJoinedRoom", arguments));
    seat.peer = &call.peer;
    call.peer.send(callOf("JoinedRoom", arguments));
    call.peer.send(callOf("LoadPreviousMessages", Json::array({dump(Json(match.messages))})));
}

void MatchmakingHub::leaveRoom(const Invocation &call)
{
    const auto [match, seat] = seatOf(call);
    // Another connection of the same account cannot empty the seat, and its call is ignored
    // without an error.
    if (seat.peer != &call.peer)
        return;
    call.peer.send(callOf("LeftRoom", Json::array({call.argument(0), dump(seat.player)})));
    vacate(call.text(0, maxTextSize), match, seat);
}

void MatchmakingHub::vacate(const std::string &room, Match &match, Seat &seat)
{
    // Cleared first, so that only the player who stays is told. The time starts the wait after
    // which an empty match may be dropped.
    seat.peer = nullptr;
    match.lastUsed = m_clock.seconds();
    match.tell(callOf("PlayerLeftRoom", Json::array({room, dump(seat.player)})));
}

void MatchmakingHub::sendMessageToRoom(const Invocation &call)
{
    call.requireVoice();
    const auto [match, seat] = seatOf(call);
    // Having a seat is not enough: the caller must have joined by this very connection.
    require(seat.peer == &call.peer);
    const Json message{{"Sender", seat.player},
                       {"Text", call.text(1, maxTextSize)},
                       {"Timestamp", wire::formatTimestamp(m_clock.now())}};
    match.messages.push_back(message);
    // One message is added at a time, so dropping one is enough: the 101st pushes out the first.
    if (match.messages.size() > keptMessages)
        match.messages.pop_front();
    // The sender's seat is filled too, so the sender receives the message as well.
    match.tell(callOf("ReceiveRoomMessage", Json::array({std::to_string(seat.accountId), dump(message)})));
}

} // namespace server

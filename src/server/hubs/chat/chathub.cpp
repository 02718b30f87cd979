#include "server/hubs/chat/chathub.h"

#include "server/hubs/chat/roomrights.h"
#include "server/hubs/peer.h"
#include "wire/crypto.h"
#include "wire/hub/roomnames.h"
#include "wire/lenient.h"

using wire::Json;
using wire::member;
using wire::toInt;
using wire::toText;
using wire::code::tokenNotValid;

namespace server {

namespace {

constexpr std::size_t maxNameSize = 200;
constexpr std::size_t maxCardSize = 2 << 10;
constexpr std::size_t maxEnvelopeSize = 8 << 10;
constexpr std::size_t maxVoiceChunkSize = 96 << 10;
constexpr std::size_t maxRoomsAtOnce = 16;
constexpr std::size_t rememberedDeletions = 16;

/// Whoever deletes the message writes its id into an envelope, without quotes.
bool isPlainId(const std::string &id)
{
    return id.size() <= maxNameSize &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

/// A game card names the one it drew, who is one of the two friends whose room it is.
bool isFriendIn(const Invocation &call, const std::string &room, const std::string &name)
{
    return std::ranges::any_of(call.accounts.holdersOf(wire::trimmed(name)), [&](int holder) {
        return call.db.exists(
            "SELECT 1 FROM friendships WHERE room_name = ?1 AND ?2 IN (sender_id, receiver_id)", room,
            holder);
    });
}

} // namespace

ChatHub::ChatHub(const Context &context) : m_history(context.db)
{
    add("GetServerTime", &ChatHub::getServerTime);
    add("CreatePublicRoom", &ChatHub::createRooms);
    add("JoinPublicRoomNew", &ChatHub::join);
    add("LeavePublicChat", &ChatHub::leave);
    add("DeleteRoom", &ChatHub::deleteRoom);
    add("GetPublicOnlineCount", &ChatHub::onlineNames);
    add("DeleteMessage", &ChatHub::deleteMessage);
    add("SendMessage", &ChatHub::sendMessage);
    add("StreamAudio", &ChatHub::streamAudio);
}

std::optional<std::string> ChatHub::claimIn(const std::string &path, const Parameters &) const
{
    return path == wire::hub::chatPath ? std::optional<std::string>("") : std::nullopt;
}

void ChatHub::disconnected(Peer &peer)
{
    removeFromRoom(peer);
    m_deletions.erase(&peer);
}

std::string ChatHub::getServerTime(const Invocation &call)
{
    call.accounts.markSeen(call.caller.id);
    return wire::formatTime(call.clock.localTime());
}

/// A room exists as long as its friendship or clan does, so this only sets how much it keeps.
bool ChatHub::createRooms(const Invocation &call)
{
    const auto rooms = wire::fromJson<std::vector<std::string>>(call.argument(0));
    require(rooms.size() <= maxRoomsAtOnce);
    bool allGranted = true;
    for (const std::string &room : rooms) {
        const RoomRights rights = rightsIn(call.db, room, call.caller);
        if (rights.mayEnter && rights.mayClear)
            m_history.setLimit(room, toInt(call.argument(1)));
        allGranted &= wire::kindOfRoom(room) == wire::RoomKind::Public ? rights.mayClear : rights.mayEnter;
    }
    return allGranted;
}

std::string ChatHub::join(const Invocation &call)
{
    const std::string &name = call.text(0, maxNameSize);
    const std::string &room = call.text(1, maxNameSize);
    const std::string &card = call.text(2, maxCardSize);
    const Json cardJson = wire::parse(card).value_or(nullptr);
    call.requireVoice();
    call.requireOwnIdentity(call.caller.id, name);
    call.requireOwnIdentity(toInt(member(cardJson, "ProfileId")), toText(member(cardJson, "DisplayName")));
    require(rightsIn(call.db, room, call.caller).mayEnter, tokenNotValid);

    if (!m_presence.isIn(call.peer, room))
        removeFromRoom(call.peer);
    m_presence.enter(call.peer, room, name);
    call.peer.send(callOf("LoadChatHistory", Json::array({m_history.of(room)})));
    m_presence.tell(room, callOf("UserJoinedPublicChat", Json::array({card, name})));
    m_presence.tell(room, callOf("UpdatePublicOnlineCount", Json::array({m_presence.count(room)})));
    return wire::toHex(wire::randomBytes(8));
}

/// The membership id is not compared: a player who leaves before the join is answered sends an old one.
void ChatHub::leave(const Invocation &call)
{
    if (m_presence.isIn(call.peer, call.text(1, maxNameSize)))
        removeFromRoom(call.peer);
}

void ChatHub::removeFromRoom(Peer &peer)
{
    if (const auto room = m_presence.leave(peer))
        m_presence.tell(*room, callOf("UserLeftPublicChat", Json::array({m_presence.count(*room)})));
}

void ChatHub::deleteRoom(const Invocation &call)
{
    const std::string &room = call.text(0, maxNameSize);
    require(rightsIn(call.db, room, call.caller).mayClear, tokenNotValid);
    m_history.clear(room);
    m_relayed.clear(room);
    m_presence.tell(room, callOf("RoomDeleted", Json::array({room})));
}

std::vector<std::string> ChatHub::onlineNames(const Invocation &call)
{
    const std::string &room = call.text(0, maxNameSize);
    return rightsIn(call.db, room, call.caller).mayEnter ? m_presence.names(room)
                                                         : std::vector<std::string>();
}

bool ChatHub::deleteMessage(const Invocation &call)
{
    const std::string &messageId = call.text(0, maxNameSize);
    const std::string &room = call.text(1, maxNameSize);
    const auto author = m_history.authorOf(room, messageId);
    if (!author || toInt(call.argument(2)) != call.caller.id ||
        (author != call.caller.id && !rightsIn(call.db, room, call.caller).mayDeleteAnyMessage))
        return false;

    m_history.remove(room, messageId);
    m_relayed.remove(room, messageId);
    std::deque<Deletion> &deletions = m_deletions[&call.peer];
    deletions.push_back({room, messageId});
    if (deletions.size() > rememberedDeletions)
        deletions.pop_front();
    m_presence.tell(room, callOf("MessageDeleted", Json::array({messageId})));
    return true;
}

/// The rights are asked for again, since a friendship may have ended while the friends were in its room.
void ChatHub::requireSpeaker(const Invocation &call, const std::string &room) const
{
    call.requireVoice();
    require(m_presence.isIn(call.peer, room) && rightsIn(call.db, room, call.caller).mayEnter, tokenNotValid);
}

void ChatHub::sendMessage(const Invocation &call)
{
    const std::string &text = call.text(0, maxEnvelopeSize);
    const std::string &room = call.text(1, maxNameSize);
    requireSpeaker(call, room);
    const Json envelope = wire::parseLenient(text).value_or(nullptr);
    checkEnvelope(call, room, envelope);

    const std::string id = toText(member(envelope, "id"));
    const auto record = recordIn(envelope);
    const std::string relayed =
        !record || quoteStands(room, *record) ? text : withoutQuote(envelope, *record);
    const std::string quoteKey = record ? quoteKeyOf(*record) : "";
    if (wire::toBool(call.argument(2)))
        m_history.add(room, id, call.caller.id, relayed, quoteKey);
    if (record)
        m_relayed.add(room, id, quoteKey);
    m_presence.tell(room, callOf("SendPublicMessage", Json::array({relayed})));
}

/// A reply quotes a row that the room holds, by its author's name and its words. Any other would put words
/// in another's mouth, or in the mouth of a name that nobody holds.
bool ChatHub::quoteStands(const std::string &room, const ChatRecord &record) const
{
    if (record.MassageReply.empty() && (record.UserReply.empty() || record.love))
        return true;
    const std::string quoteKey = wire::hub::quoteKey(record.UserReply, record.MassageReply);
    return m_relayed.holds(room, quoteKey) || m_history.holdsQuote(room, quoteKey);
}

bool ChatHub::isPresent(const Invocation &call, const std::string &room, const std::string &name) const
{
    return std::ranges::any_of(call.accounts.holdersOf(wire::trimmed(name)),
                               [&](int account) { return m_presence.isIn(account, room); });
}

/// The game acts on every part of an envelope that is present, so each is checked on its own.
void ChatHub::checkEnvelope(const Invocation &call, const std::string &room, const Json &envelope)
{
    const Json &body = member(envelope, "chat");
    const Json &record = member(body, "chat");
    const std::string id = toText(member(envelope, "id"));
    require(body.is_object() && isPlainId(id));
    // With another message's id, deleting this one would take that one off the boards too.
    require(!m_history.authorOf(room, id), wire::code::alreadyExists);

    const bool kicks = body.contains("block");
    if (kicks || wire::toBool(member(record, "admin")))
        require(call.caller.isAdministrator, tokenNotValid);
    if (body.contains("chat") && !kicks)
        call.requireOwnIdentity(toInt(member(record, "profileId")), toText(member(record, "displayName")));
    // A heart floats up with the name of whom it is for, who is here to be meant.
    if (const auto chat = recordIn(envelope); chat && chat->love)
        require(isPresent(call, room, chat->UserReply), tokenNotValid);
    if (body.contains("removechat") || body.contains("game"))
        require(wire::kindOfRoom(room) == wire::RoomKind::Private, tokenNotValid);
    if (body.contains("game"))
        require(isFriendIn(call, room, toText(member(member(body, "game"), "displayName"))), tokenNotValid);
    if (body.contains("DeleteIdchat")) {
        const Deletion deletion{room, toText(member(body, "DeleteIdchat"))};
        require(std::erase(m_deletions[&call.peer], deletion) > 0, tokenNotValid);
    }
}

void ChatHub::streamAudio(const Invocation &call)
{
    const std::string &room = call.text(0, maxNameSize);
    requireSpeaker(call, room);
    call.onStreamItem = [this, room](const Invocation &item) {
        requireSpeaker(item, room);
        const int speaker = item.caller.id;
        const Json arguments = Json::array({item.text(0, maxVoiceChunkSize), std::to_string(speaker)});
        m_presence.tell(room, callOf("ReceiveAudio", arguments), speaker);
    };
}

} // namespace server

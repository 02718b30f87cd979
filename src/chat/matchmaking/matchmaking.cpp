/*
 * Talks to the matchmaking hub over long polling and turns what arrives into signals. Initial
 * connects and asks for a match; MatchFound then names a room, JoinAgain asks to enter it, and
 * JoinedRoom confirms it. Handlers parse their arguments first and change members only in the
 * action they return. Messages pass through accept, which moves the timestamp that catchUp
 * compares against.
 */
#include "chat/matchmaking/matchmaking.h"

#include "chat/hub/arguments.h"
#include "chat/hub/hubaddress.h"

using platform::HubAction;
using platform::HubConnection;
using platform::HubResult;
using platform::Task;
using platform::toJsonText;
using wire::Json;

namespace chat {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.hub.matchmaking")

constexpr int reconnectAttempts = 5;

// Sets just the four fields that both request records share. GameID, and in MatchmakingInitial the
// capacity and timeouts, keep their defaults.
template <typename Record>
QString describe(const core::Profile &profile)
{
    return toJsonText(Record{.ProfileID = profile.profileId,
                             .ProfileName = profile.displayName,
                             .AvatarID = profile.imageUrl,
                             .LevelID = profile.Level});
}

// Walks through nested arrays and objects and lowers keys, not values: {"Sender":{"GameID":13}}
// becomes {"sender":{"gameid":13}}. Of two keys that differ only in case, the one visited later
// wins.
Json withLowerCaseKeys(const Json &json)
{
    // An array starts as a full copy so that transform has elements to write over. An object
    // starts empty, or the old keys would stay beside the lowered ones.
    Json lowered = json.is_object() ? Json::object() : json;
    if (json.is_array())
        std::ranges::transform(json, lowered.begin(), withLowerCaseKeys);
    if (json.is_object()) {
        for (const auto &[key, value] : json.items())
            lowered[wire::asciiLower(key)] = withLowerCaseKeys(value);
    }
    return lowered;
}

// The argument is a string that itself holds JSON. Text that does not parse becomes null, which
// the room message handler drops by its is_object check.
Json jsonAt(const Json &arguments, std::size_t index)
{
    return withLowerCaseKeys(wire::parse(argumentAt<std::string>(arguments, index)).value_or(nullptr));
}

QDateTime timeOf(const MyData &message)
{
    return QDateTime::fromString(message.Timestamp, Qt::ISODateWithMs);
}

} // namespace

matchmaking::matchmaking(core::Services &services)
    : m_services(services), connection(services.scheduler), m_life(services.scheduler)
{
    connection.on("ReceiveRoomMessage", [this](const Json &arguments) -> HubAction {
        const Json message = jsonAt(arguments, 1);
        if (!message.is_object())
            return {};
        // The record is converted here and bound by value, so the action does not depend on the
        // arguments still being there.
        return std::bind_front(&matchmaking::accept, this, wire::fromJson<MyData>(message));
    });
    connection.on("LoadPreviousMessages", [this](const Json &arguments) -> HubAction {
        return std::bind_front(&matchmaking::catchUp, this,
                               wire::fromJson<QList<MyData>>(jsonAt(arguments, 0)));
    });
    connection.on("JoinedRoom", [this](const Json &arguments) -> HubAction {
        return [this, room = argumentAt<QString>(arguments, 0)] {
            room_game = room;
            emit joinedRoom();
        };
    });
    connection.on("MatchFound", [this](const Json &arguments) -> HubAction {
        return [this, room = argumentAt<QString>(arguments, 0)] {
            // Stored before the call because JoinAgain reads it. joinedRoom waits for the hub's
            // own JoinedRoom.
            room_game = room;
            JoinAgain();
        };
    });
    // Asks for the room again after an outage; before a match room_game is empty and JoinAgain
    // does nothing.
    connect(&connection, &HubConnection::reconnected, this, &matchmaking::JoinAgain);
    connect(&connection, &HubConnection::closed,
            [](const QString &error) { qCWarning(log) << "Connection closed:" << error; });
}

Task<bool> matchmaking::Initial()
{
    const core::Profile &profile = m_services.save.profile;
    platform::HubOptions options =
        hubAt(wire::hub::matchmakingPath + QString::number(profile.profileId), m_services);
    options.transports = platform::HubTransports::LongPolling;
    options.retry.attempts = reconnectAttempts;
    const HubResult started = co_await m_life(connection.start(options));
    if (!started) {
        qCWarning(log) << "Error connecting to SignalR server:" << started.error;
        co_return false;
    }
    co_return co_await m_life(invoke("JoinMatchmaking", argumentsOf(describe<MatchmakingInitial>(profile))));
}

void matchmaking::JoinAgain()
{
    if (!room_game.isEmpty())
        invoke("JoinRoom", argumentsOf(room_game, describe<MatchmakingRequest>(m_services.save.profile)));
}

Task<bool> matchmaking::sendmsg()
{
    const DataGame greeting{1, "salam", m_services.server.AvatarUrl};
    return invoke("SendMessageToRoom", argumentsOf(room_game, toJsonText(greeting)));
}

Task<bool> matchmaking::leaveroom()
{
    return invoke("LeaveRoom", argumentsOf(room_game));
}

void matchmaking::accept(const MyData &message)
{
    lastTimestamp = timeOf(message);
    emit messageReceived(message);
}

void matchmaking::catchUp(QList<MyData> messages)
{
    // Filters the whole list before accept moves lastTimestamp, so the order within the list
    // cannot cost a message. With the last one at 10:00:05, those at 10:00:03 and 10:00:05 go, and
    // one at 10:00:06 is passed on.
    messages.removeIf([this](const MyData &message) { return timeOf(message) <= lastTimestamp; });
    for (const MyData &message : messages)
        accept(message);
}

// Both parameters are taken by value: JoinAgain does not wait for the task, and method is still
// needed for the log after the co_await.
Task<bool> matchmaking::invoke(std::string method, Json arguments)
{
    const HubResult result = co_await m_life(connection.invoke(method, std::move(arguments)));
    if (!result)
        qCWarning(log) << method.c_str() << "failed:" << result.error;
    co_return bool(result);
}

} // namespace chat

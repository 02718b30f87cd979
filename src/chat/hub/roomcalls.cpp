// What WebSocketConnection asks of the hub about rooms.

#include "chat/hub/arguments.h"
#include "chat/hub/websocketconnection.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using platform::HubResult;
using platform::Task;
using wire::Json;

namespace chat {

namespace {

/// The server says "no", or nothing, where there is no photo; the card says null.
std::optional<QString> photoOf(const QString &avatarUrl)
{
    constexpr int longestNonAddress = 7;
    // "no" and an empty string are too short to count; it takes eight characters after trimming.
    // The address itself is returned untrimmed.
    return avatarUrl.trimmed().size() > longestNonAddress ? std::optional(avatarUrl) : std::nullopt;
}

QString cardOf(const core::Profile &profile, const QString &avatarUrl)
{
    // Filled by position, so the order has to follow ChatUserInfo: profile.imageUrl is the number
    // that lands in AvatarId, and the photo's address goes to ImageUrl.
    return platform::toJsonText(ChatUserInfo{profile.profileId, profile.displayName, profile.Donate,
                                             profile.imageUrl, photoOf(avatarUrl), profile.EnterHamiChat});
}

} // namespace

Task<std::optional<bool>> WebSocketConnection::CreatePUblicRoom(QStringList roomNames, int maxMassage)
{
    const HubResult result = co_await m_life(invoke("CreatePublicRoom", argumentsOf(roomNames, maxMassage)));
    // Nothing means that the call failed, while false is an answer from the server; startUp()
    // relies on the difference.
    co_return result ? std::optional(wire::toBool(result.value)) : std::nullopt;
}

Task<std::optional<QStringList>> WebSocketConnection::GetAllonlineClient(QString roomName)
{
    const HubResult result = co_await m_life(invoke("GetPublicOnlineCount", argumentsOf(roomName)));
    co_return result ? std::optional(wire::fromJson<QStringList>(result.value)) : std::nullopt;
}

Task<bool> WebSocketConnection::DeleteRoom(QString roomName)
{
    // Invoked, because a mere send would pass a refusal off as success.
    co_return bool(co_await m_life(invoke("DeleteRoom", argumentsOf(roomName))));
}

Task<bool> WebSocketConnection::StartSocket(QString Name, QString roomName)
{
    const auto busy = m_services.busy.hold();
    co_return co_await m_life(JoinPublicChat(Name, roomName));
}

Task<bool> WebSocketConnection::JoinPublicChat(QString name, QString roomName)
{
    // Joins can overlap. If A is still waiting when B starts, the count is 2; A's answer lowers it
    // to 1 and returns early, and B's lowers it to 0 and settles the room id. The history handler
    // reads the same count.
    ++m_joinsUnderWay;
    m_openRoom = m_menu.room.roomName = roomName;
    // Set before the call, because the history can arrive ahead of the answer and is cut to this
    // size.
    m_boardRows = boardRowsOf(roomName);
    m_awaitsHistory = true;
    // Zero makes updateOnlineCount() take the next count as its base, so entering a room does not
    // look like a jump in numbers.
    _previousOnlineCount = 0;

    const QString card = cardOf(m_services.save.profile, m_services.server.AvatarUrl);
    const HubResult result = co_await m_life(invoke("JoinPublicRoomNew", argumentsOf(name, roomName, card)));
    if (--m_joinsUnderWay > 0)
        co_return bool(result);
    // Cleared on failure too, or the room would go on waiting for a history that is not coming.
    m_awaitsHistory = false;
    if (result)
        m_menu.room.roomid = wire::fromJson<QString>(result.value);
    else if (result.refused)
        emit joinRefused(roomName);
    else
        m_services.toast.negative(core::messages::connectionError);
    co_return bool(result);
}

Task<> WebSocketConnection::LeavePublicRoom(QString name, QString roomName, QString roomid)
{
    // Done before the send, so that a reconnection in the meantime does not rejoin a room that was
    // just left.
    if (m_openRoom == roomName)
        m_openRoom.clear();
    const HubResult sent =
        co_await m_life(connection.send("LeavePublicChat", argumentsOf(name, roomName, roomid)));
    // A join may have begun during the wait, and its room name must survive. After a failed send
    // the name stays, and the next rejoin() sends the leave again.
    if (sent && m_openRoom.isEmpty() && m_menu.room.roomName == roomName)
        m_menu.room.roomName.clear();
}

void WebSocketConnection::rejoin()
{
    const QString name = m_services.save.profile.displayName;
    const menu::RoomFocus room = m_menu.room;
    // Copied first, because the leave below clears m_openRoom when it is the same room.
    const QString openRoom = m_openRoom;
    if (!room.roomName.isEmpty())
        LeavePublicRoom(name, room.roomName, room.roomid);
    if (openRoom.isEmpty())
        return;
    emit rejoining();
    JoinPublicChat(name, openRoom);
}

Task<bool> WebSocketConnection::SendMessageToAll(QString envelope, QString roomName, bool issave)
{
    co_return bool(co_await m_life(invoke("SendMessage", argumentsOf(envelope, roomName, issave))));
}

Task<bool> WebSocketConnection::DeleteMessage(QString idmsg, QString profid)
{
    if (!_isSocketOpened) {
        m_services.toast.negative(core::messages::waitForConnection);
        co_return false;
    }
    const HubResult result =
        co_await m_life(invoke("DeleteMessage", argumentsOf(idmsg, m_menu.room.roomName, profid)));
    // The server's answer decides here, whereas SendMessageToAll() counts a completed call as
    // success.
    co_return wire::toBool(result.value);
}

void WebSocketConnection::SendVoiceData(const QByteArray &chunk)
{
    const QString speaker = QString::number(m_services.save.profile.profileId);
    // Sound is binary and the arguments are JSON, hence the Base64, which the voice handlers undo
    // on arrival.
    connection.stream("StreamAudio", argumentsOf(m_menu.room.roomName, speaker),
                      {Json(chunk.toBase64().toStdString())});
}

} // namespace chat

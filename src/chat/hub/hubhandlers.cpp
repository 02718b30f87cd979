// What the hub tells WebSocketConnection. A handler reads on the worker thread; its action runs on the main
// one.

#include "chat/hub/arguments.h"
#include "chat/hub/websocketconnection.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/random.h"

using platform::HubAction;
using wire::Json;

namespace chat {

namespace {

/// A smaller change of the count is not worth reloading the list of names for.
constexpr int notableCountChange = 3;
constexpr double listReloadChance = 0.5;

} // namespace

void WebSocketConnection::registerHandlers()
{
    const auto onVoice = [this](std::size_t first, const Json &arguments) -> HubAction {
        const QByteArray chunk = QByteArray::fromBase64(argumentAt<QString>(arguments, first).toLatin1());
        return [this, chunk, speaker = argumentAt<QString>(arguments, first + 1)] {
            if (isInRoom() && !m_services.save.profile.MuteVoice)
                emit voiceReceived(chunk, speaker);
        };
    };
    connection.on("ReceiveVoice", std::bind_front(onVoice, 1));
    connection.on("ReceiveAudio", std::bind_front(onVoice, 0));

    connection.on("SendPublicMessage", [this](const Json &arguments) -> HubAction {
        return [this, envelope = readEnvelope(argumentAt<std::string>(arguments, 0))] {
            if (isInRoom() && envelope)
                emit envelopeReceived(*envelope);
        };
    });
    connection.on("LoadChatHistory", [this](const Json &arguments) -> HubAction {
        return [this, rows = readHistory(wire::hub::argument(arguments, 0), m_boardRows)] {
            // The history of a join that a newer one has overtaken belongs on no board.
            m_awaitsHistory = m_joinsUnderWay > 1;
            if (isInRoom())
                emit historyLoaded(rows);
        };
    });
    connection.on("UserJoinedPublicChat", [this](const Json &arguments) -> HubAction {
        return [this, joiner = platform::fromJsonText<ChatUserInfo>(argumentAt<QString>(arguments, 0))] {
            if (joiner)
                emit userJoined(*joiner);
        };
    });
    connection.on("UpdatePublicOnlineCount", [this](const Json &arguments) -> HubAction {
        return [this, count = argumentAt<int>(arguments, 0)] { updateOnlineCount(count); };
    });
    connection.on("UserLeftPublicChat", [this](const Json &arguments) -> HubAction {
        return
            [this, count = argumentAt<int>(arguments, 0)] { emit onlineCountChanged(_count_online = count); };
    });
}

void WebSocketConnection::updateOnlineCount(int count)
{
    _count_online = count;
    if (_previousOnlineCount == 0)
        _previousOnlineCount = count;
    emit onlineCountChanged(count);
    if (std::abs(count - _previousOnlineCount) >= notableCountChange &&
        m_services.random.value() < listReloadChance) {
        _previousOnlineCount = count;
        emit onlineListStale();
    }
}

} // namespace chat

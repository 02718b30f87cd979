/*
 * Keeps the chat hub connected and tracks it in two flags: _isSocketOpened for a usable connection
 * and _isSocketError for a failed start-up. The menu's start leads through Initial() to
 * connectAndStartUp(), which connects, rejoins the open room, and lets startUp() fetch the time
 * and create the public rooms. A reconnection rejoins as well, but repeats startUp() only while
 * the error flag is set. Start-up steps are awaited through m_starting, so a new Initial() can
 * drop them without touching what runs in m_life.
 */
#include "chat/hub/websocketconnection.h"

#include "chat/hub/hubaddress.h"
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "menu/menucanvastransition.h"
#include "wire/hub/protocol.h"
#include "wire/hub/roomnames.h"

using namespace std::chrono_literals;
using menu::MenuCanvasTransition;
using platform::HubConnection;
using platform::HubResult;
using platform::Task;

namespace chat {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.hub.chat")

constexpr int reconnectAttempts = 4;
constexpr auto serverTimeout = 60s;
constexpr auto clockRefreshInterval = 60s;

} // namespace

WebSocketConnection::WebSocketConnection(core::Services &services, MenuCanvasTransition &menu)
    : m_services(services),
      m_menu(menu),
      connection(services.scheduler),
      m_starting(services.scheduler),
      m_life(services.scheduler)
{
    // Before Initial() can run, so the handlers are in place when the hub's first call comes.
    registerHandlers();
    connect(&connection, &HubConnection::reconnecting, this, &WebSocketConnection::onReconnecting);
    connect(&connection, &HubConnection::reconnected, this, &WebSocketConnection::onReconnected);
    connect(&connection, &HubConnection::closed, this, [this](const QString &error) {
        qCWarning(log) << "Connection closed:" << error;
        _isSocketOpened = false;
    });
    connect(&menu, &MenuCanvasTransition::started, this, &WebSocketConnection::Initial);
    connect(&menu, &MenuCanvasTransition::quitting, this, &WebSocketConnection::Quit);
}

void WebSocketConnection::Initial()
{
    m_starting.cancel();
    _isSocketOpened = false;
    connectAndStartUp();
}

bool WebSocketConnection::ensureOpen()
{
    // A new connection is begun below, yet the answer is still false: callers give up their action
    // instead of waiting for it.
    if (_isSocketOpened && !_isSocketError)
        return true;
    m_services.toast.negative(_isSocketError ? core::messages::connectionError
                                             : core::messages::waitForConnection);
    Initial();
    return false;
}

Task<> WebSocketConnection::connectAndStartUp()
{
    platform::HubOptions options = hubAt(wire::hub::chatPath, m_services);
    options.retry.attempts = reconnectAttempts;
    options.serverTimeout = serverTimeout;
    const HubResult started = co_await m_starting(connection.start(options));
    if (!started)
        co_return fail(started.error);
    // Not awaited, so the leave and the join are under way while startUp() asks for the time. With
    // no room named, it does nothing.
    rejoin();
    startUp();
}

Task<> WebSocketConnection::startUp()
{
    _isSocketOpened = true;
    _isSocketError = false;
    if (!co_await m_starting(GetServerTime()))
        co_return fail("The hub did not tell the time");
    RefreshServerTimeLoop();
    emit m_menu.clockReady();

    const QStringList rooms(wire::publicRooms.begin(), wire::publicRooms.end());
    const std::optional<bool> answer = co_await m_starting(CreatePUblicRoom(rooms, wire::keptMessages));
    // Only a missing answer is a failure; false from the server lets the start-up go on.
    if (!answer.has_value())
        co_return fail("The hub did not create the rooms");
    emit m_menu.onlineCountsStale();
}

void WebSocketConnection::fail(const QString &reason)
{
    qCWarning(log) << "Error connecting to SignalR server:" << reason;
    _isSocketOpened = false;
    // Stays set until startUp() runs again. Meanwhile ensureOpen() refuses, and a reconnection
    // goes through the whole start-up.
    _isSocketError = true;
}

Task<bool> WebSocketConnection::GetServerTime()
{
    const HubResult answer = co_await m_life(invoke("GetServerTime", wire::Json::array()));
    // An empty time leaves the clock as it was, and the result still tells only whether the call
    // succeeded.
    if (const auto time = wire::fromJson<QString>(answer.value); !time.trimmed().isEmpty())
        m_services.clock.NowTime = time;
    co_return bool(answer);
}

Task<> WebSocketConnection::RefreshServerTimeLoop()
{
    // Both startUp() and onReconnected() start this loop, and one is enough. After an outage
    // shorter than the 60 s wait, the old loop finds the socket open again and carries on, while
    // the new call ends here.
    if (std::exchange(serverTimeLoopRunning, true))
        co_return;
    while (_isSocketOpened) {
        co_await m_life.delay(clockRefreshInterval);
        // Asked again, since the connection may have dropped during the wait.
        if (_isSocketOpened)
            co_await m_life(GetServerTime());
    }
    serverTimeLoopRunning = false;
}

void WebSocketConnection::onReconnecting()
{
    qCWarning(log) << "Reconnecting to SignalR...";
    _isSocketOpened = false;
    if (!m_openRoom.isEmpty())
        m_services.toast.positive("در حال بررسی اینترنت");
}

void WebSocketConnection::onReconnected()
{
    qCWarning(log) << "Reconnected to SignalR...";
    _isSocketOpened = true;
    rejoin();
    if (!m_openRoom.isEmpty())
        m_services.toast.positive("اتصال برقرار شد");
    // An outage that cut the start-up short has left the game without its clock.
    _isSocketError ? startUp() : RefreshServerTimeLoop();
}

void WebSocketConnection::Quit()
{
    // The leave has to be sent before the connection is stopped below.
    if (const menu::RoomFocus &room = m_menu.room; !room.roomName.isEmpty())
        LeavePublicRoom(m_services.save.profile.displayName, room.roomName, room.roomid);
    m_starting.cancel();
    _isSocketOpened = false;
    connection.stop();
}

Task<HubResult> WebSocketConnection::invoke(std::string method, wire::Json arguments)
{
    const HubResult result = co_await m_life(connection.invoke(method, std::move(arguments)));
    // Failures are logged here and handed back as a result, so each caller decides what the player
    // is told.
    if (!result)
        qCWarning(log) << method.c_str() << "failed:" << result.error;
    co_return result;
}

} // namespace chat

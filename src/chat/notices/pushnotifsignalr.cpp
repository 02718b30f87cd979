/*
 * Carries short notices between players over a hub connection and shows the incoming ones as
 * toasts. The menu's started signal opens the connection, SendNotif opens it again if it finds it
 * down, and quitting stops it. A notice travels as a core::Chat record under the key Notif, with
 * its kind in hami and the addressed player in profileId. The handler unpacks it and leaves the
 * rest to show.
 */
#include "chat/notices/pushnotifsignalr.h"

#include "chat/hub/arguments.h"
#include "chat/hub/hubaddress.h"
#include "core/chat/chatrecord.h"
#include "core/notices/toastcanvas.h"
#include "core/state/recordchanges.h"
#include "menu/menucanvastransition.h"
#include "wire/lenient.h"

using namespace std::chrono_literals;
using core::NoticeKind;
using menu::MenuCanvasTransition;
using platform::HubConnection;
using platform::HubResult;
using platform::Task;
using wire::Json;

namespace chat {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.hub.notices")

constexpr int reconnectAttempts = 4;
constexpr auto serverTimeout = 60s;
constexpr auto keepAlive = 30s;

// The kinds that may raise a toast; another kind arrives without one.
constexpr std::array shownKinds{NoticeKind::FriendRequest, NoticeKind::RequestAnswered,
                                NoticeKind::PrivateMessage, NoticeKind::PictureReviewed, NoticeKind::VipGift};

} // namespace

PushNotifSignalR::PushNotifSignalR(core::Services &services, MenuCanvasTransition &menu)
    : m_services(services),
      m_filter(menu.chatFilter),
      connection(services.scheduler),
      m_life(services.scheduler)
{
    connection.on("ReceiveNotification", [this](const Json &arguments) -> platform::HubAction {
        // Kept in a named local because notice may refer into it.
        const Json payload = wire::parseLenient(argumentAt<std::string>(arguments, 0)).value_or(nullptr);
        const Json &notice = wire::member(payload, "Notif");
        // Without this key there is no text to show, so the notice is dropped before it is
        // converted.
        if (!notice.contains("massage"))
            return {};
        return std::bind_front(&PushNotifSignalR::show, this, wire::fromJson<core::Chat>(notice));
    });
    connect(&connection, &HubConnection::closed,
            [](const QString &error) { qCWarning(log) << "Connection closed:" << error; });
    connect(&menu, &MenuCanvasTransition::started, this, [this] { Initial(); });
    connect(&menu, &MenuCanvasTransition::quitting, &connection, &HubConnection::stop);
}

Task<> PushNotifSignalR::Initial()
{
    const int profileId = m_services.save.profile.profileId;
    // The player's id is part of the address, so the options are built afresh at each start from
    // the current profile.
    platform::HubOptions options =
        hubAt(QString("%1?userId=%2").arg(wire::hub::notificationPath).arg(profileId), m_services);
    options.transports = platform::HubTransports::WebSocketsWithoutNegotiation;
    options.retry.attempts = reconnectAttempts;
    options.serverTimeout = serverTimeout;
    options.keepAlive = keepAlive;
    const HubResult started = co_await m_life(connection.start(options));
    if (!started)
        qCWarning(log) << "Error connecting to SignalR server:" << started.error;
}

void PushNotifSignalR::SendNotif(const QString &title, const QString &text, int targetProfileId,
                                 NoticeKind kind)
{
    if (!connection.isConnected()) {
        Initial();
        return;
    }
    // The record is reused with other meanings: profileId is the receiver, not the sender,
    // displayName is the title, and hami is the kind, which show casts back.
    const core::Chat notice{
        .profileId = targetProfileId, .displayName = title, .hami = int(kind), .massage = text};
    // Wrapped by hand into {"Notif": {...}}, the shape that the ReceiveNotification handler
    // unpacks.
    SendNotifCustome(QString::number(targetProfileId), R"({"Notif": )" + platform::toJsonText(notice) + '}');
}

// The parameters are taken by value because SendNotif does not wait for the task, and the
// temporaries it passes end at once.
Task<> PushNotifSignalR::SendNotifCustome(QString targetProfileId, QString payload)
{
    const HubResult result =
        co_await m_life(connection.invoke("SendNotification", argumentsOf(targetProfileId, payload)));
    if (!result)
        qCWarning(log) << "SendNotification failed:" << result.error;
}

void PushNotifSignalR::show(const core::Chat &notice)
{
    const core::Profile &profile = m_services.save.profile;
    // A notice addressed to another profile has no effect here, neither a toast nor a signal.
    if (notice.profileId != profile.profileId)
        return;
    // A number that stands for none of the kinds named below matches neither test, so such a
    // notice passes without effect.
    const auto kind = NoticeKind(notice.hami);
    // The toast appears only while NotifChat is false. The text was written elsewhere, so it goes
    // through the chat filter first.
    if (!profile.NotifChat && std::ranges::count(shownKinds, kind))
        m_services.toast.positive(m_filter.Mask(notice.massage));
    // The record has changed whether or not the player reads of it. A notice does not say who sent it.
    using core::RecordChanges;
    if (kind == NoticeKind::FriendRequest || kind == NoticeKind::RequestAnswered)
        emit m_services.changes.friendshipChanged(RecordChanges::someone, RecordChanges::Friendship::Unknown);
}

} // namespace chat

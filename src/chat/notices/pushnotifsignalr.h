#pragma once

#include "core/chat/chatrecord.h"
#include "core/ports/notices.h"
#include "platform/hub/hubconnection.h"

namespace core {
class ChatFilter;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace chat {

/// The client of the notification hub: short notices between players, shown as toasts.
class PushNotifSignalR : public QObject, public core::Notices
{
public:
    PushNotifSignalR(core::Services &services, menu::MenuCanvasTransition &menu);

    /// While the hub is not connected the notice is lost, and a new connection is started.
    void SendNotif(const QString &title, const QString &text, int targetProfileId,
                   core::NoticeKind kind) override;

private:
    platform::Task<> Initial();
    platform::Task<> SendNotifCustome(QString targetProfileId, QString payload);
    void show(const core::Chat &notice);

    core::Services &m_services;
    const core::ChatFilter &m_filter;
    platform::HubConnection connection;
    platform::Scope m_life;
};

} // namespace chat

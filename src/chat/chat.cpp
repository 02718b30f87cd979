#include "chat/chat.h"

#include "chat/hub/websocketconnection.h"
#include "chat/notices/pushnotifsignalr.h"
#include "core/ports/ports.h"

namespace chat {

struct Chat::Parts {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    WebSocketConnection hub{services, menu};
    PushNotifSignalR notices{services, menu};
};

Chat::Chat(core::Services &services, menu::MenuCanvasTransition &menu) : m_parts(new Parts{services, menu}) {}

Chat::~Chat() = default;

void Chat::serve(core::Ports &ports)
{
    ports.chatHub = &m_parts->hub;
    ports.notices = &m_parts->notices;
}

} // namespace chat

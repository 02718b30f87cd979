/*
 * Builds the chat feature's objects and lends them to the ports as plain pointers, which are valid
 * only as long as the Chat lives.
 */
#include "chat/chat.h"

#include "chat/hub/websocketconnection.h"
#include "chat/notices/pushnotifsignalr.h"
#include "chat/room/roomscreens.h"
#include "core/ports/ports.h"
#include "core/state/savesystem.h"

namespace chat {

struct Chat::Parts {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    WebSocketConnection hub{services, menu};
    PushNotifSignalR notices{services, menu};
    // Has to stay below hub, which it is given by reference: members are built in the order of
    // declaration.
    RoomScreens rooms{{services, menu, hub, services.save.profile}};
};

Chat::Chat(core::Services &services, menu::MenuCanvasTransition &menu) : m_parts(new Parts{services, menu}) {}

Chat::~Chat() = default;

void Chat::serve(core::Ports &ports)
{
    ports.chatHub = &m_parts->hub;
    ports.notices = &m_parts->notices;
    ports.rooms = &m_parts->rooms.room;
}

} // namespace chat

#pragma once

#include "chat/appearance/settingchatcontroller.h"
#include "chat/lobby/publicroomlist.h"
#include "chat/room/chatcanvas.h"

namespace chat {

/// The screens of the rooms, and what they share.
struct RoomScreens {
    const RoomContext context;

    MessageSender sender{context};
    PublicRoomList publicRooms{context.services, context.menu};
    ChatCanvas room{context, sender};
    SettingChatController settings{context, sender};
};

} // namespace chat

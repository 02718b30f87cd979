/*
 * Answers questions about the room in focus by reading the menu's roomName at each call, so the
 * results change as soon as the focus moves.
 */
#include "chat/room/roomcontext.h"

#include "chat/board/peertext.h"
#include "core/rest/apimanager.h"
#include "menu/menucanvastransition.h"
#include "wire/settings.h"

namespace chat {

const QString &RoomContext::roomName() const
{
    // Refers to the menu's own string: copy it before a wait, as OnClearChat does.
    return menu.room.roomName;
}

wire::RoomKind RoomContext::kind() const
{
    return wire::kindOfRoom(roomName().toStdString());
}

bool RoomContext::isVipRoom() const
{
    return roomName() == "public_room2";
}

QString RoomContext::trustedPicture(const QString &address) const
{
    const QString hosts = QString::fromStdString(services.settings.pictureHosts);
    return isTrustedPicture(address, services.api.Base_URL, hosts) ? address : QString();
}

} // namespace chat

/*
 * Lets the player choose a public room: it hands QML the menu's online counts, passes a chosen row
 * to the menu's gate, and opens the converter screen on request.
 */
#include "chat/lobby/publicroomlist.h"

#include "core/sound/audiomanager.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/content.h"
#include "wire/hub/roomnames.h"

namespace chat {

PublicRoomList::PublicRoomList(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::publicRooms, "Chat/lobby/PublicRoomsView.qml"), m_menu(menu)
{
}

menu::OnlineCounts *PublicRoomList::counts() const
{
    return &m_menu.onlineCounts;
}

void PublicRoomList::enterRoom(int position)
{
    // The position indexes wire::publicRooms, while the view's rows come from catalogue().rooms,
    // so both must keep the same order.
    m_menu.gate.OnChatRoom(platform::entryAt(wire::publicRooms, position));
}

void PublicRoomList::openConverter()
{
    m_menu.open(menu::screens::converter);
}

void PublicRoomList::onHidden()
{
    m_services.audio.UpdateSources();
}

} // namespace chat

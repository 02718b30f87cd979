/*
 * Reads the clan's figures from the menu's focus at each call and passes the buttons on to the
 * ClanRoom port; only the potion's countdown is kept here.
 */
#include "chat/clan/clanheader.h"

#include "core/ports/clanroom.h"
#include "core/ports/ports.h"
#include "menu/menucanvastransition.h"

namespace chat {

ClanHeader::ClanHeader(const RoomContext &room) : m_room(room)
{
    // Pet, level and membership are not cached, so a change of focus is all that makes the view
    // read them again.
    connect(&room.menu, &menu::MenuCanvasTransition::focusChanged, this, &ClanHeader::changed);
}

void ClanHeader::enter()
{
    clanRoom().Timers();
    m_potion = clanRoom().potionCountdown();
    emit changed();
}

void ClanHeader::leave()
{
    clanRoom().leaveClanRoom();
}

int ClanHeader::pet() const
{
    return m_room.menu.clan.index_character;
}

int ClanHeader::level() const
{
    return m_room.menu.clan.level_clan;
}

bool ClanHeader::isMember() const
{
    return m_room.menu.clan.ismember;
}

void ClanHeader::btnJoinGroup()
{
    clanRoom().BtnJoinGroup();
}

void ClanHeader::startGame()
{
    clanRoom().startGame();
}

void ClanHeader::clickbtnBottle()
{
    clanRoom().clickbtnBottle();
}

core::ClanRoom &ClanHeader::clanRoom() const
{
    return *m_room.services.ports.clanRoom;
}

} // namespace chat

/*
 * Lists the clans of the player on the profile card. The player is looked up anew whenever the
 * panel is shown, and entering a clan from a row moves on to the online game canvas and closes
 * both the panel and the card.
 */
#include "social/clans/cardclans.h"

#include "core/ports/rooms.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "social/card/requestfrensmanager.h"
#include "social/screenids.h"

namespace social {

CardClans::CardClans(core::Services &services, menu::MenuCanvasTransition &menu, ClanMembers &members,
                     RequestFrensManager &card)
    : Controller(services, screens::cardClans, "Social/clans/CardClansView.qml"),
      m_menu(menu),
      m_card(card),
      m_clans(services, menu.chatFilter, ClanList::Membership::OwnClanOnly),
      m_rows(services, menu, members, {&m_clans}, screens::cardClanShare)
{
    connect(&m_rows, &ClanRows::entering, this, &CardClans::clickUsersChat);
}

QString CardClans::name() const
{
    return m_card.name();
}

void CardClans::onShown()
{
    // name() reads from the card, which may have changed its player while this panel was hidden.
    emit nameChanged();
    const int shown = m_card.player().ProfileId;
    m_clans.load(core::Request("GameRoom/GetMyRooms/" + QString::number(shown)), false);
}

void CardClans::clickUsersChat()
{
    // A chat room still on screen is left before the menu moves on.
    if (m_stage.isShown(screens::chatRoom))
        m_ports.rooms->Leavechatroom();
    m_menu.OpenOnlineGameCanvas(menu::ClanTab::All);
    close();
    m_card.close();
}

} // namespace social

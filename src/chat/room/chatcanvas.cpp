/*
 * Takes the room screen through a visit. onShown fixes the kind and title, resets the online
 * count, joins through the hub and starts the private or clan part; onHidden empties the parts for
 * the next room. Leavechatroom tells the hub and hides the screen, and OnBackButton adds the
 * signal for stale counts and a possible advert. OnClearChat deletes a room, creates it again
 * under the same name and rejoins.
 */
#include "chat/room/chatcanvas.h"

#include "chat/hub/websocketconnection.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/content.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;

namespace chat {

ChatCanvas::ChatCanvas(const RoomContext &room, MessageSender &sender)
    : Controller(room.services, menu::screens::chatRoom, "Chat/room/RoomView.qml"),
      m_room(room),
      m_sender(sender)
{
    listenToHub();
    connect(&m_services.save, &core::SaveSystem::profileChanged, this, &ChatCanvas::wallpaperChanged);
    // Trays::toggle closes the keyboard when a tray button is tapped; this covers the opposite
    // case.
    connect(m_composer.massageInput(), &core::TextEntry::selectedChanged, this, [this] {
        if (m_composer.massageInput()->isSelected())
            m_trays.ClosePanelEmoji();
    });
}

void ChatCanvas::Leavechatroom()
{
    const menu::RoomFocus &focus = m_room.menu.room;
    if (!focus.roomName.isEmpty())
        m_room.hub.LeavePublicRoom(m_profile.displayName, focus.roomName, focus.roomid);
    hide();
}

void ChatCanvas::OnBackButton()
{
    constexpr double advertChance = 0.7;
    Leavechatroom();
    emit m_room.menu.onlineCountsStale();
    // A draw of 0.65 shows an advert, 0.75 does not. A kicked player comes this way too, from
    // dispatch.
    if (m_services.random.value() <= advertChance)
        m_ports.adverts->ShowInterstitialAd();
}

QString ChatCanvas::wallpaper() const
{
    return platform::entryAt(catalogue().backgrounds, m_profile.ChatBackground).picture;
}

void ChatCanvas::opensettingChat()
{
    m_room.menu.open(menu::screens::chatSettings);
}

void ChatCanvas::massageButton(int position)
{
    if (m_board.has(position) && m_board.rows()[position]._chat.sticker == 0)
        m_actions.OpenReportPanel(m_board.rows()[position]);
}

void ChatCanvas::effectAvatarButton(int position)
{
    // The row's name travels as UserReply, which showRecord passes to the pinned rows instead of
    // the board.
    if (m_board.has(position) && m_profile.TypeVip > 0)
        m_sender.SendChatMessage(TextKind::Love, "love", m_board.rows()[position]._chat.displayName);
}

void ChatCanvas::onShown()
{
    m_ports.adverts->HideBannerAd();
    m_services.audio.MuteMusic(true);
    // Set before titleOfRoom and the room checks below, which read it, and before entered, which
    // makes the view read the title and kind again.
    m_kind = m_room.kind();
    m_title = titleOfRoom();
    m_board.totalMassages = boardRowsOf(m_room.roomName());
    UpdateOnlinePlayers(0);
    emit entered();

    StartSocketDelay();
    if (isPrivateRoom())
        m_dare.prepare();
    if (isClanRoom())
        m_clan.enter();
}

void ChatCanvas::onHidden()
{
    m_voice.StopRecording();
    m_voice.ClearAllAudioSources();
    m_board.ClearBoard();
    m_online.ClearOnlineUsers();
    m_composer.abandon();
    m_composer.dropReply();
    m_actions.closeReportPanel();
    m_trays.ClosePanelEmoji();
    m_banners.clear();
    m_pinned.clear();
    m_dare.putAway();
    // m_kind still describes the room being left, since only onShown changes it.
    if (isClanRoom())
        m_clan.leave();
    // At 0, savedatamassage sends nothing, so messages in a later room do not renew this
    // friendship.
    m_room.menu.room.tblFriendShip_ID = 0;
    // Between two public rooms the music stays off; their list brings it back.
    if (!m_stage.isShown(menu::screens::publicRooms))
        m_services.audio.UpdateSources();
}

QString ChatCanvas::titleOfRoom() const
{
    const menu::RoomFocus &focus = m_room.menu.room;
    if (isPrivateRoom())
        return focus.clientName;
    if (isClanRoom())
        return focus.roomNamegame;
    const auto found = std::find(wire::publicRooms.begin(), wire::publicRooms.end(), focus.roomName);
    // The position in wire::publicRooms picks the catalogue entry, so both lists must keep the
    // same order: the third name takes rooms[2]. An unknown name keeps the title already set.
    return found == wire::publicRooms.end() ? m_title
                                            : catalogue().rooms[found - wire::publicRooms.begin()].title;
}

void ChatCanvas::StartSocketDelay()
{
    m_room.hub.StartSocket(m_profile.displayName, m_room.roomName());
}

platform::Task<> ChatCanvas::OnClearChat()
{
    // Copied before the first wait, so the room created is the one deleted even if the menu's
    // focus moves meanwhile.
    const QStringList roomNames{m_room.roomName()};
    co_await m_visit(m_room.hub.DeleteRoom(roomNames.first()));
    m_services.toast.positive("کلیه پیام ها با دوستم پاک شد", 1s);
    m_board.ClearBoard();
    co_await m_visit(m_room.hub.CreatePUblicRoom(roomNames, wire::keptMessages));
    StartSocketDelay();
}

} // namespace chat

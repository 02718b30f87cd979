/*
 * Receives what the hub relays and hands it to the part of the screen concerned. dispatch tests
 * the fields of an envelope one after another, so a single envelope may drive several parts.
 * Records go on to showRecord, which chooses between the pinned rows and the board, with rowOf
 * adding the look. The connections stay in place while the screen is hidden, which is why some
 * handlers ask isShown first.
 */
#include "chat/hub/websocketconnection.h"
#include "chat/room/chatcanvas.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "menu/menucanvastransition.h"

namespace chat {

namespace {

bool showsRecord(const Envelope &envelope)
{
    // SendSticker leaves massage empty, so a sticker has to pass before the text is looked at.
    if (envelope.record->sticker > 0)
        return true;
    // Emoji and kicks carry a record only to name a player.
    const bool onlyNames = (envelope.emoji || envelope.block) && envelope.record->massage.isEmpty();
    // With hasMassage set, an emoji whose record has an empty massage gives false, and one whose
    // record says "hi" gives true.
    return envelope.hasMassage && !onlyNames;
}

} // namespace

void ChatCanvas::listenToHub()
{
    using Hub = WebSocketConnection;
    const Hub *hub = &m_room.hub;
    connect(hub, &Hub::envelopeReceived, this, &ChatCanvas::dispatch);
    connect(hub, &Hub::historyLoaded, this, &ChatCanvas::showHistory);
    connect(hub, &Hub::voiceReceived, this, &ChatCanvas::playVoice);
    connect(hub, &Hub::userJoined, this, &ChatCanvas::welcome);
    connect(hub, &Hub::onlineCountChanged, this, &ChatCanvas::UpdateOnlinePlayers);
    connect(hub, &Hub::onlineListStale, this, &ChatCanvas::OnlineUsers);
    connect(hub, &Hub::rejoining, this, [this] { m_board.ClearBoard(); });
    connect(hub, &Hub::joinRefused, this, [this](const QString &roomName) {
        // A refusal can come in after the player has moved on, and must not close a different
        // room.
        if (!isShown() || roomName != m_room.roomName())
            return;
        m_services.toast.negative(core::messages::roomRefused);
        Leavechatroom();
    });
}

void ChatCanvas::dispatch(const Envelope &envelope)
{
    if (envelope.record && showsRecord(envelope))
        showRecord(*envelope.record);
    if (envelope.emoji)
        m_trays.EmojiSocket(*envelope.emoji);
    // The record of a kick carries the id of its target, so each client compares it with its own.
    // The target leaves at once and the rest of the envelope is skipped.
    if (envelope.block && envelope.record->profileId == m_profile.profileId)
        return OnBackButton();
    // The task is not awaited, so the checks below need not wait for the room to be deleted.
    if (envelope.removechat && isPrivateRoom())
        OnClearChat();
    if (envelope.DeleteIdchat)
        m_board.deletemsg(*envelope.DeleteIdchat);
    if (envelope.game && isPrivateRoom())
        m_dare.reciveGames(envelope.game->displayName, envelope.game->question);
}

void ChatCanvas::showRecord(const core::Chat &record)
{
    // The order decides when several flags are set: custommsg wins over love, and love over admin.
    // None of the three reaches the board, the friendship update or the sound.
    if (record.custommsg)
        return m_pinned.ReciveMassageCustom(rowOf(record).look);
    if (record.love)
        return m_pinned.VipLoveshow(record.UserReply);
    if (record.admin)
        return m_pinned.ReciveMassageAdmin(record.massage);

    m_board.ReciveMassage(rowOf(record));
    if (!isPrivateRoom())
        return;
    // The player's own messages renew the friendship too; the sound is kept for those of others.
    savedatamassage();
    if (record.profileId != m_profile.profileId)
        m_services.audio.PlaySoundEffect("chat_receive");
}

void ChatCanvas::showHistory(const QList<core::Chat> &records)
{
    QList<MessageRow> rows;
    for (const core::Chat &record : records)
        rows.append(rowOf(record));
    m_board.showHistory(std::move(rows));
}

void ChatCanvas::welcome(const ChatUserInfo &joiner)
{
    // The player's own entry reloads the list instead of raising a banner.
    if (joiner.ProfileId == m_profile.profileId)
        OnlineUsers();
    else if (isShown())
        m_banners.Enterhami(joiner);
}

void ChatCanvas::playVoice(const QByteArray &chunk, const QString &profileId)
{
    if (m_kind == wire::RoomKind::Public)
        return;
    // Playing comes first, as its result decides whether the speaker is marked in the list, which
    // happens in clan rooms only. toInt gives 0 for an id that is not a number.
    if (m_voice.PlayReceivedAudio(chunk, profileId) && isClanRoom())
        m_online.VoiceCheck(profileId.toInt());
}

void ChatCanvas::UpdateOnlinePlayers(int count)
{
    m_onlineCount = count;
    emit onlineCountChanged();
    m_online.followCount(count);
}

void ChatCanvas::OnlineUsers()
{
    if (isShown() && !isPrivateRoom())
        m_online.GetOnlineUsers();
}

// Tells the server that the friendship is alive.
void ChatCanvas::savedatamassage()
{
    // onHidden resets the id to 0, which stands for no friendship here.
    if (const int friendship = m_room.menu.room.tblFriendShip_ID; friendship > 0)
        m_services.api.Put(core::Request("ChatRequest/Accept/" + QString::number(friendship)));
}

MessageRow ChatCanvas::rowOf(const core::Chat &record) const
{
    return {record, lookOf(record, m_room.trustedPicture(record.pic), m_profile, m_room.menu.chatFilter)};
}

} // namespace chat

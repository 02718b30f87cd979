/*
 * Owns the parts of the room screen and exposes them to QML. The view reaches each part through a
 * pointer that stays the same, while the title and the kind of room are announced together by
 * entered. Taps go to the sender or to a part; the hub's signals, connected in listenToHub, come
 * in through the private handlers. The parts share the room context and, where they send, one
 * MessageSender that lives outside the screen.
 */
#pragma once

#include "chat/actions/messageactions.h"
#include "chat/clan/clanheader.h"
#include "chat/dare/darecard.h"
#include "chat/online/onlinelist.h"
#include "chat/pinned/pinnedrows.h"
#include "chat/reactions/entrybanners.h"
#include "chat/reactions/trays.h"
#include "chat/voice/voicenotes.h"
#include "core/controller.h"
#include "core/ports/rooms.h"

namespace chat {

/// The screen of every room: public, private or a clan's. It enters the room in the menu's focus, and hands
/// what the hub relays to the part that shows it.
class ChatCanvas : public core::Controller, public core::Rooms
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString title MEMBER m_title NOTIFY entered)
    Q_PROPERTY(bool privateRoom READ isPrivateRoom NOTIFY entered)
    Q_PROPERTY(bool clanRoom READ isClanRoom NOTIFY entered)
    Q_PROPERTY(QString wallpaper READ wallpaper NOTIFY wallpaperChanged)
    Q_PROPERTY(int onlineCount MEMBER m_onlineCount NOTIFY onlineCountChanged)
    Q_PROPERTY(platform::RowModel *board READ board CONSTANT)
    Q_PROPERTY(chat::Composer *composer READ composer CONSTANT)
    Q_PROPERTY(chat::MessageActions *actions READ actions CONSTANT)
    Q_PROPERTY(chat::Trays *trays READ trays CONSTANT)
    Q_PROPERTY(chat::EntryBanners *banners READ banners CONSTANT)
    Q_PROPERTY(chat::PinnedRows *pinned READ pinned CONSTANT)
    Q_PROPERTY(chat::DareCard *dare READ dare CONSTANT)
    Q_PROPERTY(chat::OnlineList *online READ online CONSTANT)
    Q_PROPERTY(chat::VoiceNotes *voice READ voice CONSTANT)
    Q_PROPERTY(chat::ClanHeader *clan READ clan CONSTANT)

public:
    ChatCanvas(const RoomContext &room, MessageSender &sender);

    void Leavechatroom() override;
    void OnBackButton() override;

    // Answers from the kind stored when the screen was shown, not from the menu's present focus,
    // so onHidden can still rely on it.
    bool isPrivateRoom() const { return m_kind == wire::RoomKind::Private; }
    bool isClanRoom() const { return m_kind == wire::RoomKind::Clan; }
    QString wallpaper() const;

    platform::RowModel *board() { return &m_board; }
    Composer *composer() { return &m_composer; }
    MessageActions *actions() { return &m_actions; }
    Trays *trays() { return &m_trays; }
    EntryBanners *banners() { return &m_banners; }
    PinnedRows *pinned() { return &m_pinned; }
    DareCard *dare() { return &m_dare; }
    OnlineList *online() { return &m_online; }
    VoiceNotes *voice() { return &m_voice; }
    ClanHeader *clan() { return &m_clan; }

    Q_INVOKABLE void backButton() { OnBackButton(); }
    Q_INVOKABLE void opensettingChat();
    // Only sends the request; the clearing is done by OnClearChat when such an envelope arrives.
    Q_INVOKABLE void removechat() { m_sender.removechat(); }
    Q_INVOKABLE void massageButton(int position);
    Q_INVOKABLE void effectAvatarButton(int position);

signals:
    void entered();
    void wallpaperChanged();
    void onlineCountChanged();

private:
    void onShown() override;
    void onHidden() override;
    // Needs m_kind to be set already.
    QString titleOfRoom() const;
    void StartSocketDelay();
    platform::Task<> OnClearChat();

    // What arrives from the hub.
    void listenToHub();
    void dispatch(const Envelope &envelope);
    void showRecord(const core::Chat &record);
    void showHistory(const QList<core::Chat> &records);
    void welcome(const ChatUserInfo &joiner);
    void playVoice(const QByteArray &chunk, const QString &profileId);
    // Also called with 0 when the screen opens, so the last room's count does not linger.
    void UpdateOnlinePlayers(int count);
    /// Reloads the list of those online, in a room that has one.
    void OnlineUsers();
    void savedatamassage();
    MessageRow rowOf(const core::Chat &record) const;

    // Must outlive the screen, as must the sender; RoomScreens declares both ahead of it for that
    // reason to hold.
    const RoomContext &m_room;
    MessageSender &m_sender;
    wire::RoomKind m_kind = wire::RoomKind::Public;
    // Doubles as the fallback of titleOfRoom for a public name that it cannot find.
    QString m_title;
    int m_onlineCount = 0;

    // Members are built in the order of declaration, so m_composer has to stand before m_actions,
    // which is given it. m_services and m_visit are inherited and therefore ready by now.
    MessageBoard m_board{m_services.scheduler};
    Composer m_composer{m_room, m_sender};
    MessageActions m_actions{m_room, m_sender, m_composer, m_visit};
    Trays m_trays{m_room, m_sender};
    EntryBanners m_banners{m_room};
    PinnedRows m_pinned{m_room};
    DareCard m_dare{m_room, m_sender};
    OnlineList m_online{m_room};
    VoiceNotes m_voice{m_room};
    ClanHeader m_clan{m_room};
};

} // namespace chat

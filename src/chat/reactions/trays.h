/*
 * Declares the state that the tray view binds to and the calls it makes. A single Open value backs
 * both open flags, so the two trays cannot be open at once, and openChanged announces both.
 * Sticker ownership and the mute setting are read afresh at each call, with playerChanged telling
 * the view to ask again.
 */
#pragma once

#include "chat/sending/messagesender.h"

#include <QVariantList>

namespace chat {

/// The sticker and emoji panels, and the bursts of the emoji that arrive.
class Trays : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool stickersOpen READ areStickersOpen NOTIFY openChanged)
    Q_PROPERTY(bool emojiOpen READ isEmojiOpen NOTIFY openChanged)
    Q_PROPERTY(QVariantList freeStickers READ freeStickers CONSTANT)
    Q_PROPERTY(QVariantList paidStickers READ paidStickers CONSTANT)
    Q_PROPERTY(QStringList emoji READ emoji CONSTANT)
    Q_PROPERTY(core::Countdown *emojiCooldown READ emojiCooldown CONSTANT)
    Q_PROPERTY(bool ownsStickers READ ownsStickers NOTIFY playerChanged)
    Q_PROPERTY(bool emojiMuted READ isEmojiMuted NOTIFY playerChanged)

public:
    Trays(const RoomContext &room, MessageSender &sender);

    bool areStickersOpen() const { return m_open == Open::Stickers; }
    bool isEmojiOpen() const { return m_open == Open::Emoji; }
    QVariantList freeStickers() const;
    QVariantList paidStickers() const;
    QStringList emoji() const;
    // The view watches the sender's own countdown, so the wait it shows is the one that sendEmoji
    // obeys.
    core::Countdown *emojiCooldown() { return &m_sender.emojiCooldown; }
    bool ownsStickers() const;
    bool isEmojiMuted() const;

    // Closes whichever tray is open, stickers included, and leaves the keyboard alone, so
    // ChatCanvas can call it when the text input is selected.
    Q_INVOKABLE void ClosePanelEmoji() { setOpen(Open::None); }
    /// Plays an emoji that has arrived.
    void EmojiSocket(int index);

    Q_INVOKABLE void clickbtnSticker();
    Q_INVOKABLE void clickSticker(int id);
    Q_INVOKABLE void purchsaeSticker();
    Q_INVOKABLE void clickbtnEmoji();
    Q_INVOKABLE void clickEmoji(int index);
    Q_INVOKABLE void btnMuteEmoji();

signals:
    void openChanged();
    void playerChanged();
    void emojiBurst(const QString &picture, bool fromAbove);

private:
    enum class Open { None, Stickers, Emoji };

    void toggle(Open tray);
    void setOpen(Open tray);
    /// Offers VIP if not.
    bool mayUseEmoji();

    const RoomContext &m_room;
    // Held by reference, as is the room, so both must outlive this object.
    MessageSender &m_sender;
    Open m_open = Open::None;
};

} // namespace chat

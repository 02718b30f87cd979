#pragma once

#include "chat/room/roomcontext.h"
#include "core/chat/chatrecord.h"
#include "core/clock/countdown.h"

namespace chat {

enum class TextKind { Plain, Vip, Admin, Love };

/// Sends each kind of envelope to the current room, by that kind's rules. A wait outlasts the room.
class MessageSender
{
public:
    explicit MessageSender(const RoomContext &room);

    core::Countdown textCooldown;
    core::Countdown stickerCooldown;
    core::Countdown emojiCooldown;

    /// False while the player must wait.
    bool SendChatMessage(TextKind kind, const QString &message, const QString &userReply = {},
                         const QString &messageReply = {});
    /// Whether it was sent.
    bool SendSticker(int index);
    void sendEmoji(int index);
    void SendBlockUser(int profile_id);
    void DeleteIdchat(const QString &id);
    void removechat();
    void SendGameOnline(const QString &name, const QString &question);

    /// A record in the player's name, stamped with the time now.
    core::Chat ownRecord() const;

private:
    QString timeNow() const;
    /// Tells the player if it is not.
    bool isConnected() const;
    void send(const QString &envelope, bool issave);
    void countMessage();
    void notifyAbsentPartner();

    const RoomContext &m_room;
};

} // namespace chat

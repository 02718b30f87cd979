/*
 * Turns the player's actions into envelopes and passes them to the hub for the current room. The
 * send methods check their conditions, where they have some, build the text through envelopes and
 * end in send, whose issave flag is true only for plain texts and stickers. The countdowns start
 * after a send and hold back the next one until they run out. Plain and Vip texts also go through
 * countMessage, which handles the message allowance, the mission, the profile sync and the VIP
 * offer.
 */
#include "chat/sending/messagesender.h"

#include "chat/hub/websocketconnection.h"
#include "chat/sending/envelopes.h"
#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/missions.h"
#include "core/ports/notices.h"
#include "core/ports/ports.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/device/device.h"
#include "platform/random.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

constexpr auto textWait = 6s;
constexpr auto stickerWait = 8s;
constexpr auto emojiWait = 6s;
constexpr double syncChance = 0.4;
constexpr int messagesLeftAtOffer = 3;

} // namespace

MessageSender::MessageSender(const RoomContext &room)
    : textCooldown(room.services.scheduler),
      stickerCooldown(room.services.scheduler),
      emojiCooldown(room.services.scheduler, core::Countdown::Shows::AfterThisSecond),
      m_room(room)
{
}

bool MessageSender::SendChatMessage(TextKind kind, const QString &message, const QString &userReply,
                                    const QString &messageReply)
{
    // A running text wait also holds back admin and love records, though these start none
    // themselves.
    if (textCooldown.isRunning())
        return false;

    core::Chat record = ownRecord();
    record.admin = kind == TextKind::Admin;
    record.custommsg = kind == TextKind::Vip;
    record.love = kind == TextKind::Love;
    record.massage = message;
    record.UserReply = userReply;
    record.MassageReply = messageReply;
    send(envelopes::text(record, platform::newGuid()), kind == TextKind::Plain);
    // Admin and love records stop here: they start no wait, use up no message and bring the
    // partner no notice.
    if (record.admin || record.love)
        return true;

    // In a private room texts may follow each other without a wait.
    if (!m_room.isPrivate())
        textCooldown.start(textWait);
    countMessage();
    if (m_room.isPrivate() && kind == TextKind::Plain)
        notifyAbsentPartner();
    return true;
}

bool MessageSender::SendSticker(int index)
{
    // isConnected shows a toast on a closed socket and is tested first, so the toast appears even
    // during the wait.
    if (!isConnected() || stickerCooldown.isRunning())
        return false;
    core::Chat record = ownRecord();
    record.sticker = index;
    send(envelopes::sticker(record), true);
    stickerCooldown.start(stickerWait);
    return true;
}

void MessageSender::sendEmoji(int index)
{
    if (!isConnected() || emojiCooldown.isRunning())
        return;
    const core::Profile &profile = m_room.profile;
    // Only names the player: massage stays empty, which is how showsRecord keeps the emoji off the
    // board. Designated initialisers must follow the order of the fields in core::Chat.
    const core::Chat record{.profileId = profile.profileId,
                            .displayName = profile.displayName,
                            .imageUrl = profile.imageUrl,
                            .massageTime = timeNow()};
    send(envelopes::emoji(record, index), false);
    emojiCooldown.start(emojiWait);
}

void MessageSender::SendBlockUser(int profile_id)
{
    // profileId is the player to be kicked, while the picture is the sender's own.
    const core::Chat record{
        .profileId = profile_id, .imageUrl = m_room.profile.imageUrl, .massageTime = timeNow()};
    send(envelopes::kick(record), false);
}

void MessageSender::DeleteIdchat(const QString &id)
{
    // Asks the hub directly, so on a closed socket nothing happens and no toast appears, unlike in
    // removechat.
    if (m_room.hub.isSocketOpened())
        send(envelopes::removeRow(id), false);
}

void MessageSender::removechat()
{
    if (isConnected())
        send(envelopes::clearRoom(), false);
}

void MessageSender::SendGameOnline(const QString &name, const QString &question)
{
    send(envelopes::gameCard({name, question}), false);
}

core::Chat MessageSender::ownRecord() const
{
    const core::Profile &profile = m_room.profile;
    return {.profileId = profile.profileId,
            .displayName = profile.displayName,
            .imageUrl = profile.imageUrl,
            .hami = profile.Donate,
            .vip = profile.TypeVip,
            .matVip = profile.ChatEffectProfile,
            .massageTime = timeNow(),
            .pic = m_room.services.server.AvatarUrl};
}

QString MessageSender::timeNow() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(m_room.services.scheduler.now());
    // Local time without leading zeros: five past nine in the morning gives "9:5".
    return QDateTime::fromSecsSinceEpoch(now).toString("H:m");
}

bool MessageSender::isConnected() const
{
    // Has a visible effect despite being const, so call it only in answer to something the player
    // did.
    if (!m_room.hub.isSocketOpened())
        m_room.services.toast.negative(core::messages::waitForConnection);
    return m_room.hub.isSocketOpened();
}

void MessageSender::send(const QString &envelope, bool issave)
{
    // The room name is read at this moment, so the envelope goes to the room then in focus.
    m_room.hub.SendMessageToAll(envelope, m_room.roomName(), issave);
}

void MessageSender::countMessage()
{
    core::Services &services = m_room.services;
    core::Profile &profile = m_room.profile;
    const bool hasVipDays = services.clock.isVip();
    const bool hasVipPlan = profile.TypeVip > 0;

    // The count stays unchanged only in the VIP room or for a player with both VIP days and a
    // plan; one of the two is not enough.
    if (!(hasVipDays && hasVipPlan) && !m_room.isVipRoom()) {
        --profile.CountMassage;
        services.save.SetProfile();
    }
    services.ports.missions->saveMission(core::MissionId::ChatMessage, 1);
    // A draw of 0.3 syncs the profile, 0.5 leaves it to a later message.
    if (services.random.value() <= syncChance)
        services.sync.SendRequestOnQuit();
    // Tested for equality after the decrement: outside the VIP room, going from 4 to 3 brings the
    // offer and going from 3 to 2 does not. Either form of VIP suppresses it.
    if (profile.CountMassage == messagesLeftAtOffer && !hasVipDays && !hasVipPlan)
        m_room.menu.offerVip();
}

void MessageSender::notifyAbsentPartner()
{
    // More than one online means that the partner is in the room as well and needs no notice.
    if (m_room.hub.countOnline() > 1)
        return;
    const QString text = QString(" شما پیام جدیدی از طرف '%1' دارید ").arg(m_room.profile.displayName);
    m_room.services.ports.notices->SendNotif("پیام خصوصی", text, m_room.menu.room.usersProfile_ID,
                                             core::NoticeKind::PrivateMessage);
}

} // namespace chat

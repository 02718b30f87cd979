/*
 * Holds the typed text and the message being answered, and decides whether they may go out. An
 * ordinary send passes the connection, the quota and the text checks in that order before it
 * reaches MessageSender; an admin's send takes a shorter way. The input and the reply are cleared
 * only after the sender has accepted the message, so a refusal loses nothing that was typed.
 */
#include "chat/composer/composer.h"

#include "chat/board/peertext.h"
#include "chat/hub/websocketconnection.h"
#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/device/device.h"
#include "platform/stage/stage.h"
#include "wire/hub/chat.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

// The first length refused, not the last allowed: 199 units pass and 200 do not. The input itself
// takes up to 300, so this check can be reached.
constexpr int tooLongText = 200;
// A name of 15 passes and one of 16 is refused, in step with readHistory, which leaves out text
// rows whose sender has a name longer than 15.
constexpr int tooLongName = 16;
constexpr char emptyText[] = "ارسال پیام خالی امکان پذیر نیست";

} // namespace

Composer::Composer(const RoomContext &room, MessageSender &sender)
    : m_room(room),
      m_sender(sender),
      m_input(room.services.keyboard, {.maxLength = 300, .maxLines = 6, .allowsEmoji = true})
{
    connect(&m_input, &core::TextEntry::submitted, this, [this] { sendButton(false); });
    connect(&m_input, &core::TextEntry::textChanged, this, &Composer::offersChanged);
    connect(&room.menu, &menu::MenuCanvasTransition::focusChanged, this, &Composer::offersChanged);
}

QString Composer::replyName() const
{
    return m_replyTo ? shownName(m_room.menu.chatFilter, m_replyTo->displayName) : QString();
}

QString Composer::replyText() const
{
    return m_replyTo ? shownQuote(m_room.menu.chatFilter, m_replyTo->massage) : QString();
}

bool Composer::offersVipSend() const
{
    return m_room.profile.TypeVip > 0 && !m_input.text().trimmed().isEmpty();
}

bool Composer::offersAdminSend() const
{
    return m_room.menu.superAdmin;
}

void Composer::replyTo(const core::Chat &message)
{
    // Kept unmasked, because sendButton() has to quote the original words; replyName() and
    // replyText() mask them on reading.
    m_replyTo = message;
    emit replyChanged();
    m_input.select();
}

void Composer::abandon()
{
    m_input.clear();
    m_input.dismiss();
}

void Composer::sendButton(bool customevip)
{
    core::Services &services = m_room.services;
    // A false here has already shown a toast and begun a new connection, so the player has to
    // press again.
    if (!m_room.hub.ensureOpen())
        return;
    // A VIP may send with no messages left.
    if (m_room.profile.CountMassage <= 0 && !services.clock.isVip()) {
        services.toast.negative("تعداد پیام های مجاز شما برای ارسال تمام شده");
        return openConverter();
    }
    const QString cleaned = m_room.menu.chatFilter.cleanMessage(m_input.text());
    if (const QString refusal = refusalOf(cleaned); !refusal.isEmpty())
        return services.toast.negative(refusal);

    // Without a reply, a default record stands in for the quoted one.
    const core::Chat quoted = m_replyTo.value_or(core::Chat());
    const TextKind kind = customevip ? TextKind::Vip : TextKind::Plain;
    // The row's words as they came, since the hub relays only a quote that it can find in the room. Every
    // board masks a quote as it masks the row itself.
    const QString quote = QString::fromStdString(wire::hub::quoteOf(quoted.massage.toStdString()));
    if (!m_sender.SendChatMessage(kind, cleaned, quoted.displayName, quote))
        return;
    services.audio.PlaySoundEffect("chat_send");
    m_input.clear();
    dropReply();
    emit sent();
}

void Composer::sendCustome()
{
    if (!offersAdminSend() || !m_room.hub.ensureOpen())
        return;
    if (m_input.text().trimmed().isEmpty())
        return m_room.services.toast.negative(emptyText);
    // Goes out as typed: no cleaning, quota or length check, and a pending reply is neither sent
    // nor dropped.
    if (m_sender.SendChatMessage(TextKind::Admin, m_input.text()))
        m_input.clear();
}

void Composer::dropReply()
{
    m_replyTo.reset();
    emit replyChanged();
}

void Composer::pasteInvite()
{
    const QString text = platform::getClipboardText();
    if (text.isEmpty())
        return m_room.services.toast.positive("کلیپبورد خالی یا نامعتبر است", 1s);
    m_input.setText(text);
}

void Composer::massageEaraser()
{
    m_input.clear();
    m_input.select();
}

void Composer::openConverter()
{
    m_room.services.stage.hide(menu::screens::clanPet);
    m_room.menu.open(menu::screens::converter);
}

QString Composer::refusalOf(const QString &cleaned) const
{
    if (m_input.text().trimmed().isEmpty())
        return emptyText;
    if (m_input.text().size() >= tooLongText)
        return "ارسال پیام بیشتر از 200 کاراکتر امکان پذیر نیست";
    if (m_room.profile.displayName.size() >= tooLongName)
        return "نام کاربری شما بیشتر از 15 حرف می باشد...لطفا ویرایش کنید";
    // Reached when something was typed but the filter's cleaning left nothing of it.
    return cleaned.isEmpty() ? emptyText : "";
}

} // namespace chat

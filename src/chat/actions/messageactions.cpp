/*
 * Carries out what the panel of a tapped message offers, working on a stored copy of its row.
 * Opening the panel stores the row, and the getters derive the author's tier and the viewer's
 * rights from it. Replying and copying close the panel first, while reporting and deleting are
 * coroutines that close it after their request. Both requests are awaited through the scope of the
 * visit.
 */
#include "chat/actions/messageactions.h"

#include "chat/board/peertext.h"
#include "chat/hub/websocketconnection.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/reports/userreport.h"
#include "core/state/profile.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/content.h"
#include "platform/device/device.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;

namespace chat {

MessageActions::MessageActions(const RoomContext &room, MessageSender &sender, Composer &composer,
                               platform::Scope &visit)
    : m_room(room), m_sender(sender), m_composer(composer), m_visit(visit)
{
}

void MessageActions::OpenReportPanel(const MessageRow &message)
{
    if (m_composer.massageInput()->isSelected())
        m_composer.abandon();
    m_room.services.stage.hide(menu::screens::clanPet);
    // A copy, so the panel does not depend on the row staying on the board.
    report = message;
    m_open = true;
    // Emitted before openChanged, so that the bound values belong to the new message by the time
    // the panel opens.
    emit selected();
    emit openChanged();
}

QString MessageActions::tierName() const
{
    static constexpr std::array names{"کاربر معمولی", "حامی نقره ای", "حامی طلایی", "حامی الماس"};
    // The tier is the index: 0 gives the first name, for an ordinary user, and 2 gives the third.
    return platform::entryAt(names, report._chat.hami);
}

bool MessageActions::isByAdmin() const
{
    return m_room.menu.admins.contains(report._chat.profileId);
}

bool MessageActions::mayDelete() const
{
    // In a private room this holds for the other person's messages too; elsewhere only for the
    // viewer's own.
    return m_room.isPrivate() || report.look.own;
}

bool MessageActions::mayKick() const
{
    return (m_room.menu.superAdmin || m_room.menu.admin) && report._chat.profileId > 0;
}

void MessageActions::replyMassageButton()
{
    closeReportPanel();
    m_composer.replyTo(report._chat);
}

void MessageActions::copyMassageButton()
{
    closeReportPanel();
    platform::setClipboardText(report.look.text);
    m_room.services.toast.positive("پیام کپی شد", 1s);
}

void MessageActions::exitUserBlock()
{
    // Checked again here because QML can call this whatever the panel shows.
    if (mayKick())
        m_sender.SendBlockUser(report._chat.profileId);
}

void MessageActions::openavatar()
{
    m_room.menu.openpanelavatar(report.look.photo, report.look.avatar);
}

void MessageActions::closeReportPanel()
{
    m_open = false;
    emit openChanged();
}

platform::Task<> MessageActions::Report()
{
    // The moderator reads the words that the board masked.
    const QString text = report._chat.sticker > 0 ? QString() : reportedText(report._chat.massage);
    // The panel closes once this returns, whatever came of the report. A sticker is reported with
    // an empty text.
    co_await m_visit(
        core::reportUser(m_room.services, m_visit, report._chat.profileId, text, m_room.menu.superAdmin));
    closeReportPanel();
}

platform::Task<> MessageActions::deletemassage()
{
    // Lives in the coroutine's frame, so the hold lasts across the wait and ends on either way
    // out.
    const auto busy = m_room.services.busy.hold();
    // Copied before the wait, since opening another message overwrites the stored row; the request
    // and the removal below then name the same message.
    const QString id = report._chat.id;
    const bool deleted =
        co_await m_visit(m_room.hub.DeleteMessage(id, QString::number(m_room.profile.profileId)));
    // A failed deletion leaves both the message and the panel in place, so the player can try
    // again.
    if (!deleted)
        co_return m_room.services.toast.serverError();
    m_sender.DeleteIdchat(id);
    closeReportPanel();
}

} // namespace chat

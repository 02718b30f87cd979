/*
 * Runs the console's password entry, its lists and its purges. Clicks that load a list go through
 * later, which empties the lists, switches to the wanted one and starts the request after a short
 * delay. Delayed work belongs to m_visit, so leaving the console cancels what has not begun. The
 * score purge asks for the server's time first and then works through the boards in turn.
 */
#include "profile/admin/adminconsole.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "menu/menucanvastransition.h"
#include "profile/admin/adminpassword.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

constexpr int longestPassword = 64;
constexpr auto clickDelay = 50ms;
/// The daily tournament, the axe game and the clan members' board; the others keep their old scores.
constexpr std::array purgedBoards{"1", "2", "4"};

} // namespace

AdminConsole::AdminConsole(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::adminConsole, "Profile/admin/ConsoleView.qml"),
      m_menu(menu),
      m_password(services.keyboard, {.maxLength = longestPassword, .secret = true}),
      m_moderator(services),
      m_reports(services, m_moderator),
      m_banned(services, m_moderator),
      m_transfers(services, m_moderator)
{
    connect(&m_password, &core::TextEntry::submitted, this, &AdminConsole::onHiddenPassword);
    // Showing the current list again empties it after a purge without leaving it.
    connect(&m_reports, &ReportList::purged, this, [this] { show(m_list); });
}

void AdminConsole::onShown()
{
    // Read afresh on each visit, since a right password clears only the console's own copy.
    m_asksPassword = m_menu.consoleAsksPassword;
    emit changed();
}

void AdminConsole::onHidden()
{
    m_password.clear();
    show(None);
}

/// A wrong password is met with silence, and may be tried again at once.
void AdminConsole::onHiddenPassword()
{
    // The text is checked before it is cleared, and it is cleared whether right or wrong.
    const bool right = CheckAdminPassword(m_password.text(), m_services.settings);
    m_password.clear();
    if (!right)
        return;
    m_password.dismiss();
    m_asksPassword = false;
    // Set before the signal, so that whoever listens reads the new value.
    m_menu.superAdmin = true;
    emit m_menu.focusChanged();
    emit changed();
}

void AdminConsole::show(List list)
{
    m_reports.clear();
    m_banned.clear();
    m_transfers.clear();
    m_list = list;
    emit changed();
}

void AdminConsole::later(List list, std::function<void()> load)
{
    // The switch is immediate and only the load waits, so the old rows are gone before the request
    // starts.
    show(list);
    m_visit.after(clickDelay, std::move(load));
}

void AdminConsole::clickReportAll()
{
    // The page is chosen before the load is scheduled, because the request runs later and takes no
    // page argument.
    m_reports.pages.first();
    later(Reports, [this] { m_reports.GetReportsUsers(); });
}

void AdminConsole::clickNextPage()
{
    m_reports.pages.next();
    later(Reports, [this] { m_reports.GetReportsUsers(); });
}

void AdminConsole::clickPrevPage()
{
    m_reports.pages.previous();
    later(Reports, [this] { m_reports.GetReportsUsers(); });
}

void AdminConsole::clickAvatarsUsers()
{
    later(Photos, [this] { m_reports.GetAvatarsUsers(); });
}

void AdminConsole::clickDeleteAllReport()
{
    // Does not go through later, so the list stays in view until the purge reports back.
    m_visit.after(clickDelay, [this] { m_reports.deleteAllReport(); });
}

void AdminConsole::clickGetBannedUsers()
{
    later(Banned, [this] { m_banned.GetBannedUsers(); });
}

void AdminConsole::clickGetAllTransfers()
{
    later(Transfers, [this] { m_transfers.GetAllTransfers(); });
}

void AdminConsole::deleteBeforeDate()
{
    m_visit.after(clickDelay, [this] { LeaderboardBeforeDate(); });
}

/// Keeps only the scores of the server's current day. It stops at the first board that fails.
platform::Task<> AdminConsole::LeaderboardBeforeDate()
{
    // Held until the coroutine ends, early returns included.
    const auto busy = m_services.busy.hold();
    const bool heard = co_await m_visit(m_ports.chatHub->GetServerTime());
    const auto now = m_services.clock.heard();
    // Both are needed: a reply to this request, and a time that the clock could take from the
    // server.
    if (!heard || !now)
        co_return m_services.toast.serverError();

    // Worked out once, so all boards get the same date even if midnight passes meanwhile.
    const QString date = QString::fromStdString(wire::formatDate(*now));
    // One request at a time, with no undoing: if board 2 fails, board 1 is already purged and
    // board 4 is not asked.
    for (const char *board : purgedBoards) {
        core::Request request("Profile/Leaderboard/DeleteBeforeDate");
        request.header("tblDate", date).header("tblGameId", board);
        const bool purged = co_await m_visit(m_moderator.send("DELETE", request));
        if (!purged)
            co_return m_services.toast.serverError();
    }
    m_services.toast.positive("حذف رکوردهای لیدربورد با موفقیت انجام شد", 2s);
}

} // namespace profile

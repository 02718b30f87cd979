/*
 * Gives the home screen its data and reacts to its showing. Most values are computed from the
 * profile, the game data and the menu when the view reads them, so the constructor's connections
 * only announce that they may have changed. Each showing draws new teasers and may start the tour,
 * and cleanchat() lets an administrator empty the public rooms.
 */
#include "menu/home/playgamecanvas.h"

#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "core/state/savesystem.h"
#include "menu/greeting/greeting.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"
#include "wire/hub/roomnames.h"

using namespace std::chrono_literals;

namespace menu {

PlayGameCanvas::PlayGameCanvas(core::Services &services, MenuCanvasTransition &menu, Doors &doors)
    : Controller(services, screens::home, "Menu/home/HomeView.qml"),
      m_menu(menu),
      m_doors(doors),
      m_coachMarks(services)
{
    connect(&services.save, &core::SaveSystem::profileChanged, this, &PlayGameCanvas::changed);
    // The gift depends on the server's time, so it must be read again once that is known.
    connect(&menu, &MenuCanvasTransition::clockReady, this, &PlayGameCanvas::changed);
    connect(&menu, &MenuCanvasTransition::focusChanged, this, &PlayGameCanvas::changed);
}

Progression *PlayGameCanvas::progression() const
{
    return &m_menu.progression;
}

OnlineCounts *PlayGameCanvas::online() const
{
    return &m_menu.onlineCounts;
}

int PlayGameCanvas::levelXp() const
{
    // A level below 1 is treated as level 1.
    return xpForLevel(std::max(1, m_profile.Level));
}

bool PlayGameCanvas::isGiftWaiting() const
{
    // The same test by which the greeting opens the calendar, so the two agree.
    return isCalendarDue(m_gameData, m_services.clock);
}

bool PlayGameCanvas::isAdministrator() const
{
    return m_menu.admin || m_menu.superAdmin;
}

void PlayGameCanvas::onClickOnline()
{
    m_services.toast.positive("تعداد افراد آنلاین");
}

void PlayGameCanvas::onShown()
{
    // Mere decoration, which must not shift the draws that a seed replays.
    platform::Random random;
    m_roundsTeaser = random.range(20, 50);
    m_scoreTeaser = random.range(100, 200);
    emit changed();
    // The flag is set when the tour ends, so a tour broken off starts again at a later showing.
    if (!m_profile.TutorialNew)
        m_visit.after(300ms, [this] { m_coachMarks.startTurorial(); });
}

platform::Task<> PlayGameCanvas::cleanchat()
{
    // Checked here as well, since QML can call this whatever the view shows.
    if (!isAdministrator())
        co_return;
    const QStringList rooms = OnlineCounts::roomNames();
    bool allDeleted = true;
    for (const QString &room : rooms) {
        const bool deleted = co_await m_life(m_ports.chatHub->DeleteRoom(room));
        // Each room is awaited before this test, so a failure does not spare the rest: if the
        // second of three fails, the third is still deleted and only the success message is lost.
        allDeleted = allDeleted && deleted;
    }

    // Success only when the hub emptied every room; a lost connection is logged by the hub client alone.
    const auto created = co_await m_life(m_ports.chatHub->CreatePUblicRoom(rooms, wire::keptMessages));
    // The result has three states. True with every deletion done is a success, no value stays
    // silent, and anything else shows the server error.
    if (created == true && allDeleted)
        m_services.toast.positive("کلیه چت روه ها پاک شد", 2s);
    else if (created.has_value())
        m_services.toast.serverError();
}

} // namespace menu

/*
 * Runs the clan pet's day: bottles are fed to it until the day's missions are met, then the clan
 * gains a level, rewards are credited, the next day begins and the potion countdown restarts.
 * Progress lives in the game data's petMission and the start of the wait in TimeMissionPet; both
 * are saved and handed to the sync. The strip shows the inventory less the bottles eaten but not
 * yet taken from it, so feeding does not wait for the server. The chat room drives the same object
 * through the ClanRoom methods.
 */
#include "social/pet/clanpet.h"

#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/inventory/bottleinventory.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/credit.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "core/ports/missions.h"
#include "core/ports/scores.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/content.h"
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "social/clans/clanjoin.h"
#include "social/members/clanmembers.h"
#include "social/screenids.h"
#include "ui/pictures/sprites.h"
#include "wire/capped.h"

using namespace std::chrono_literals;
using core::BottleCounts;

namespace social {

namespace {

constexpr int reactions = 8;
constexpr int levelUpPoints = 10;
constexpr int levelUpMessages = 50;
constexpr platform::Duration levelUpShown = 5s;

QString bottlePicture(int id)
{
    // Bottle ids start at 1 and the pictures at 0, so bottle 1 has entry 0.
    return platform::entryAt(ui::Bottles(), id - 1);
}

} // namespace

ClanPet::ClanPet(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory,
                 ClanJoin &join, ClanMembers &members)
    : Controller(services, screens::clanPet, "Social/pet/PetView.qml"),
      m_menu(menu),
      m_inventory(inventory),
      m_join(join),
      m_members(members),
      m_requests(services),
      m_potion(services.scheduler),
      m_countdown(services.scheduler)
{
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id)
        m_bottles.append({id, bottlePicture(id)});
    connect(&inventory, &core::BottleInventory::changed, this, &ClanPet::showCounts);
    // Passes the menu's signal on, since pet, level and clan name are read straight from the menu.
    connect(&menu, &menu::MenuCanvasTransition::focusChanged, this, &ClanPet::focusChanged);
}

int ClanPet::pet() const
{
    return m_menu.clan.index_character;
}

int ClanPet::level() const
{
    return m_menu.clan.level_clan;
}

QString ClanPet::clanName() const
{
    return m_menu.room.roomNamegame;
}

void ClanPet::Timers()
{
    // Drops an earlier wait for the server's time, so that two calls do not both go on to start
    // the countdown.
    m_countdown.cancel();
    startTimers();
}

platform::Task<> ClanPet::startTimers()
{
    core::ChatHub &hub = *m_ports.chatHub;
    // With the socket closed the clock's present NowTime is used as it is. With it open, a failed
    // answer ends here without starting the countdown.
    if (hub.isSocketOpened()) {
        const bool told = co_await m_countdown(hub.GetServerTime());
        if (!told)
            co_return;
    }
    startTimerPet(m_services.clock.NowTime);
}

void ClanPet::startTimerPet(const QString &now)
{
    // A reference into the game data, so the replacement of a stamp of two characters or fewer is
    // kept there.
    QString &stamp = m_gameData.TimeMissionPet;
    if (stamp.size() <= 2)
        stamp = wire::resetTime;
    // A running countdown is left alone, so a new stamp takes effect only after m_potion.stop().
    if (m_potion.isRunning())
        return;
    const core::ServerClock &clock = m_services.clock;
    m_potion.start(pet::potionLeft(clock.parse(stamp.trimmed()), clock.parse(now.trimmed())));
}

void ClanPet::leaveClanRoom()
{
    m_countdown.cancel();
    m_potion.stop();
    hide();
}

void ClanPet::BtnJoinGroup()
{
    m_join.JoinGroup();
}

void ClanPet::startGame()
{
    if (m_menu.clan.ismember)
        m_menu.open(id());
}

void ClanPet::clickbtnBottle()
{
    if (m_potion.isRunning())
        return;
    if (!m_menu.clan.ismember)
        return m_services.toast.negative("اول عضو کلن شو، بعد به پت معجون بده!");
    m_services.keyboard.btnclose();
    m_services.audio.PlaySoundEffect("whoosh");
    m_menu.open(id());
}

void ClanPet::onShown()
{
    m_inventory.Getinventory();
    core::DailyMissionPet &record = m_gameData.petMission;
    // A record that cannot be used is started over on its own day: day 0 becomes 1, while day 4
    // with a wrong number of tasks stays 4 and loses its progress.
    if (record.Day == 0 || record.task.size() != pet::taskCount) {
        record = {std::max(record.Day, 1), pet::freshTasks()};
        m_services.save.SetProfile();
        m_services.sync.SendRequestOnQuit();
    }
    showMissions();
    showCounts();
    checklevel();
}

void ClanPet::showMissions()
{
    const core::DailyMissionPet &record = m_gameData.petMission;
    QList<PetMission> missions;
    // A day that the table does not have leaves the mission list empty.
    if (const EntryPet *day = m_table.entryOf(record.Day)) {
        for (const MissionPet &mission : day->MissionList)
            missions.append({mission.id, mission.drawing, mission.task, pet::progressOf(record, mission.id)});
    }
    m_missions.assign(missions);
}

void ClanPet::showCounts()
{
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id) {
        // With 3 in the inventory and 1 eaten but not yet taken, the strip shows 2. The floor of 0
        // covers the moment when the inventory has already dropped and m_eaten has not.
        const int count = std::max(0, m_inventory.counts()[id] - m_eaten[id]);
        m_bottles.replace(id - BottleCounts::firstId, {id, bottlePicture(id), count});
    }
}

bool ClanPet::checkbottleExist(int bottleId)
{
    core::DailyMissionPet &record = m_gameData.petMission;
    const EntryPet *day = m_table.entryOf(record.Day);
    // The range is tested first because the id comes from the view and indexes both arrays.
    const bool inStock = bottleId >= BottleCounts::firstId && bottleId <= BottleCounts::lastId &&
                         m_inventory.counts()[bottleId] - m_eaten[bottleId] > 0;
    // Feeding stands last because it is given the record to change; a bottle out of stock or a
    // player outside the clan must not get that far.
    if (!m_menu.clan.ismember || !inStock || !day || !pet::feed(*day, record, bottleId)) {
        m_services.audio.PlaySoundEffect("pet_no");
        emit refused();
        return false;
    }

    m_services.save.SetProfile();
    m_services.audio.PlaySoundEffect("pet_eat");
    showMissions();
    take(bottleId);
    m_services.sync.SendRequestOnQuit();
    m_requests.scoreFeeding(m_menu.clan.clanID, pet::scoreOf(bottleId));
    m_ports.missions->saveMission(core::MissionId::PetFed, 1);
    // Each feeding reports 0 here; checklevel() reports 1 when the level rises.
    m_requests.levelup(m_menu.clan.clanID, 0);
    checklevel();
    return true;
}

platform::Task<> ClanPet::take(int bottleId)
{
    // Raised before the wait, so that the last bottle cannot be fed twice while the inventory is
    // still taking it. Lowered afterwards, when the inventory's own count stands for it again.
    ++m_eaten[bottleId];
    showCounts();
    co_await m_life(m_inventory.take(bottleId, 1));
    --m_eaten[bottleId];
    showCounts();
}

void ClanPet::checklevel()
{
    core::DailyMissionPet &record = m_gameData.petMission;
    const EntryPet *day = m_table.entryOf(record.Day);
    if (!day || !pet::levelsUp(*day, record))
        return;

    m_levelUp = true;
    emit levelUpChanged();
    m_services.audio.PlaySoundEffect("level_up");
    // Moving to the next day with fresh tasks keeps the finished day from being counted as a
    // level-up again at the next check.
    record = {m_table.nextDay(record.Day), pet::freshTasks()};
    // Must be set before setlevelclan(), whose new countdown is worked out from this stamp.
    m_gameData.TimeMissionPet = m_services.clock.NowTimeOrDevice();
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();
    showMissions();
    m_menu.clan.level_clan = wire::cappedSum(m_menu.clan.level_clan, 1);
    emit m_menu.focusChanged();
    setlevelclan();
    m_requests.levelup(m_menu.clan.clanID, 1);
    hidelevelup();
}

void ClanPet::setlevelclan()
{
    // startTimerPet() does nothing while the countdown runs, so the old one has to stop before
    // Timers() can start the new wait.
    m_potion.stop();
    Timers();
    m_ports.scores->Insertcash(levelUpPoints);
    m_levelUpChats = core::creditAndTell(m_services.toast, m_profile.CountMassage, levelUpMessages,
                                         " <color=#FFE000>%1</color>  چت دریافت کردی ");
    // Signalled again because checklevel() sent the first signal before the number of credited
    // chats was known.
    emit levelUpChanged();
    m_services.save.SetProfile();
}

platform::Task<> ClanPet::hidelevelup()
{
    // The level-up stays up for five seconds without holding up the caller, which has already
    // finished its work.
    co_await m_life(m_services.scheduler.delay(levelUpShown));
    m_levelUp = false;
    emit levelUpChanged();
}

int ClanPet::clickPet()
{
    m_services.audio.PlaySoundEffect("pet_" + QString::number(m_services.random.range(0, reactions)));
    // Yields the present number and then moves on: 0 to 7, then 0 again. The sound is drawn at
    // random apart from it, so the two need not match.
    const int reaction = m_rand;
    m_rand = (m_rand + 1) % reactions;
    return reaction;
}

void ClanPet::showmemberClan()
{
    m_members.open(m_menu.clan.clanID);
}

void ClanPet::Btnopentournament()
{
    close();
    m_menu.gate.OpenTurnoment();
}

} // namespace social

/*
 * Records progress on a mission and, once one is met, brings up its toast after a short wait.
 * `saveMission` does the counting at once and starts `TimerMission` without waiting for it, so the
 * caller is not held up by the server. The day's start travels along with the mission, so that the
 * toast can later tell whether its day is over.
 */
#include "economy/missions/missionprogress.h"

#include "core/clock/serverclock.h"
#include "core/ports/chathub.h"
#include "core/state/savesystem.h"
#include "economy/missions/missiontoast.h"

using namespace std::chrono_literals;

namespace economy {

namespace {

/// Empty for the games inside the missions panel, which shows their result itself.
QString announcementOf(core::MissionId id)
{
    using enum core::MissionId;
    static const QMap<core::MissionId, QString> texts{
        {MouseCaught, "همه موشهای شیطون رو گرفتی! بدو جایزتو بقاپ"},
        {ChatMessage, "چت فرستادی و ماموریتو ترکوندی! برو جایزهتو بردار!"},
        {Like, "ماموریت لایک کردن دوستات تکمیله برو جایزت رو بگیر"},
        {FriendRequest, "درخواستای دوستی رو فرستادی! برو پاداش رفاقتو بگیر!"},
        {StickerSent, "استیکر کافی فرستادی برو جایزت رو بگیر"},
        {FastBottleSpin, "کارت درسته! ماموریت بطری بازی رومیزی رو ترکوندی!"},
        {PartyBottleSpin, "ماموریت بطری بازی آفلاین با موفقیت بسته شد!"},
        {PetFed, "تمام معجون ها رو به حیوونت رسوندی، ماموریتت تکمیل شد!"},
        {AxeScore, "ماموریت تبر جرعت تموم شد، خیلی شاخی!"},
        {TournamentScore, "ایول! امتیاز تورنومنت رو قاپیدی، حالا تا آخرش برو!"},
    };
    // An id without a text gives an empty string, which `TimerMission` takes as no announcement.
    return texts.value(id);
}

} // namespace

MissionProgress::MissionProgress(core::Services &services, const core::MissionTable &table,
                                 MissionToast &toast)
    : m_services(services), m_table(table), m_toast(toast), m_life(services.scheduler)
{
}

// A null from `addProgress` means there is nothing to announce, and no server call is made.
void MissionProgress::saveMission(core::MissionId id, int count)
{
    core::DailyMission &record = m_services.save.gameData.dailyMission;
    if (const core::Mission *met = m_table.addProgress(record, int(id), count))
        TimerMission(record.Timer, *met);
}

// Both arguments are taken by value, because the coroutine outlives the call that started it and
// the record's `Timer` may change during the waits.
platform::Task<> MissionProgress::TimerMission(QString dayStart, core::Mission mission)
{
    // Without an answer, the time last heard serves.
    co_await m_life(m_services.ports.chatHub->GetServerTime());
    const QString text = announcementOf(core::MissionId(mission.id));
    // Tested after the server's answer, so that the age is measured by the clock as it then
    // stands. A day begun exactly 24 hours ago is already over.
    if (text.isEmpty() || m_services.clock.since(dayStart) >= 24h)
        co_return;
    co_await m_life.delay(3s);
    m_toast.OpenrewradToastCanvas(text, mission, dayStart);
}

} // namespace economy

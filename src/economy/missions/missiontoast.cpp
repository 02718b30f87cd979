#include "economy/missions/missiontoast.h"

#include "core/clock/serverclock.h"
#include "core/ports/chathub.h"
#include "core/ports/rewards.h"
#include "core/sound/audiomanager.h"
#include "core/state/booster.h"
#include "core/state/gamedata.h"

using namespace std::chrono_literals;

namespace economy {

MissionToast::MissionToast(core::Services &services)
    : Controller(services, "toastrewradCanvas", "Economy/missions/MissionToastView.qml",
                 platform::Layer::Notices)
{
}

void MissionToast::OpenrewradToastCanvas(const QString &text, const core::Mission &mission,
                                         const QString &dayStart)
{
    m_text = text;
    m_mission = mission;
    m_dayStart = dayStart;
    emit changed();
    show();
    m_services.audio.PlaySoundEffect("correct");
}

platform::Task<> MissionToast::claim()
{
    close();
    const QString dayStart = m_dayStart;
    const core::Mission mission = m_mission;
    // Without an answer, the time last heard serves.
    co_await m_life(m_ports.chatHub->GetServerTime());
    // A toast left open into the next day claims nothing, whether or not that day has begun.
    core::DailyMission &record = m_gameData.dailyMission;
    if (record.Timer != dayStart || m_services.clock.since(dayStart) >= 24h ||
        !core::claimTask(record, mission.id))
        co_return;
    m_ports.rewards->grantCoins(core::boosted(m_profile, mission.coin));
    m_ports.rewards->setXP(1);
}

} // namespace economy

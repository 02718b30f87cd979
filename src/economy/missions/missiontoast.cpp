#include "economy/missions/missiontoast.h"

#include "core/ports/rewards.h"
#include "core/sound/audiomanager.h"
#include "core/state/booster.h"
#include "core/state/gamedata.h"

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

void MissionToast::getCoin()
{
    close();
    // A toast left open into the next day must not claim that day's task.
    core::DailyMission &record = m_gameData.dailyMission;
    if (record.Timer != m_dayStart || !core::claimTask(record, m_mission.id))
        return;
    m_ports.rewards->grantCoins(core::boosted(m_profile, m_mission.coin));
    m_ports.rewards->setXP(1);
}

} // namespace economy

#pragma once

#include "core/missions/missiontable.h"
#include "core/ports/missions.h"
#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace economy {

class MissionToast;

/// Counts what the player does towards today's missions, and announces each that is met.
class MissionProgress : public core::Missions
{
public:
    MissionProgress(core::Services &services, const core::MissionTable &table, MissionToast &toast);

    void saveMission(core::MissionId id, int count) override;

private:
    platform::Task<> TimerMission(QString dayStart, core::Mission mission);

    core::Services &m_services;
    const core::MissionTable &m_table;
    MissionToast &m_toast;
    platform::Scope m_life;
};

} // namespace economy

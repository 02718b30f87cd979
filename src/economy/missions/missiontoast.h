#pragma once

#include "core/controller.h"
#include "core/missions/missiontable.h"

namespace economy {

/// Announces a mission that is met, with a button that claims its coins.
class MissionToast : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(int coin READ coin NOTIFY changed)

public:
    explicit MissionToast(core::Services &services);

    QString picture() const { return m_mission.icon(); }
    int coin() const { return m_mission.coin; }

    /// `dayStart` is the `Timer` of the day on which the mission was met.
    void OpenrewradToastCanvas(const QString &text, const core::Mission &mission, const QString &dayStart);

    Q_INVOKABLE void getCoin() { claim(); }

signals:
    void changed();

private:
    platform::Task<> claim();

    QString m_text;
    core::Mission m_mission;
    QString m_dayStart;
};

} // namespace economy

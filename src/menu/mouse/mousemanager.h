#pragma once

#include "core/controller.h"

namespace menu {

struct MouseReward;

/// One crossing of the screen. Heights are fractions of the screen's.
struct MouseRun {
    Q_GADGET
    QML_VALUE_TYPE(mouseRun)
    Q_PROPERTY(bool fromLeft MEMBER fromLeft)
    Q_PROPERTY(double startHeight MEMBER startHeight)
    Q_PROPERTY(double targetHeight MEMBER targetHeight)
    Q_PROPERTY(int milliseconds MEMBER milliseconds)

public:
    bool fromLeft = false;
    double startHeight = 0;
    double targetHeight = 0;
    int milliseconds = 0;
};

/// The mouse that now and then runs across the screen, and pays whoever catches it.
class MouseManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::MouseRun run READ run NOTIFY changed)
    Q_PROPERTY(bool caught MEMBER m_caught NOTIFY changed)
    Q_PROPERTY(int splatAngle MEMBER m_splatAngle NOTIFY changed)

public:
    explicit MouseManager(core::Services &services);

    MouseRun run() const { return m_run; }

    Q_INVOKABLE void onButtonClick();

signals:
    void changed();

private:
    platform::Task<> TimerMouse();
    void CreatMouse();
    void pay(const MouseReward &reward);
    void leaveAfter(platform::Duration delay);

    MouseRun m_run;
    bool m_caught = false;
    int m_splatAngle = 0;
};

} // namespace menu

#pragma once

#include "core/controller.h"
#include "economy/spinnergame/spinrules.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// Horizontal swipes spin a spinner; enough full turns within five swipes win.
class SpinnerGame : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// Clockwise, as QML turns items; the rules count the other way.
    Q_PROPERTY(double rotation READ rotation NOTIFY turned)
    Q_PROPERTY(int turns READ shownTurns NOTIFY changed)
    Q_PROPERTY(int target MEMBER randomnumberwin NOTIFY changed)
    Q_PROPERTY(int swipesLeft MEMBER maxdor NOTIFY changed)
    Q_PROPERTY(bool targetPassed READ targetPassed NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER m_hintShown NOTIFY changed)
    Q_PROPERTY(bool advertOffered MEMBER m_advertOffered NOTIFY changed)
    Q_PROPERTY(bool won MEMBER m_won NOTIFY changed)

public:
    static constexpr int swipes = 5;
    static constexpr platform::Duration frame = std::chrono::milliseconds(16);

    SpinnerGame(core::Services &services, menu::MenuCanvasTransition &menu);

    double rotation() const { return -m_angle; }
    int shownTurns() const { return std::min(sumdoor, randomnumberwin); }
    bool targetPassed() const { return sumdoor > randomnumberwin; }

    /// A released swipe, `dx` in canvas units on a canvas `canvasWidth` wide.
    Q_INVOKABLE void swipe(double dx, double canvasWidth);
    Q_INVOKABLE void click_spinner_video();
    Q_INVOKABLE void closepanelSpinner();

signals:
    void changed();
    void turned();

private:
    void onShown() override;
    void onHidden() override { m_spin.cancel(); }
    platform::Task<> spin(spinrules::Spin spin);
    void endSpin();
    void getRewradSpinnerGame();

    menu::MenuCanvasTransition &m_menu;
    double m_angle = 0;
    int sumdoor = 0;
    int randomnumberwin = 50;
    int maxdor = swipes;
    bool isspinnergame = false;
    bool m_hintShown = true;
    bool m_advertOffered = false;
    bool m_won = false;
    platform::Scope m_spin;
};

} // namespace economy

#pragma once

#include "core/clock/countdown.h"
#include "menu/progression/progressionrules.h"

namespace core {
struct GameData;
struct Services;
} // namespace core

namespace menu {

class MenuCanvasTransition;

/// The three countdowns of the home screen and the VIP days, all measured from the server's time.
class Progression : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    /// False until the server's time is known: the wheel and the calendar wait for that.
    Q_PROPERTY(bool started READ isStarted NOTIFY wheelChanged)
    Q_PROPERTY(bool isSpin READ isSpin NOTIFY wheelChanged)
    // Each has `running` and `text`.
    Q_PROPERTY(core::Countdown *wheel READ wheel CONSTANT)
    Q_PROPERTY(core::Countdown *booster READ booster CONSTANT)
    Q_PROPERTY(core::Countdown *doubleOffer READ doubleOffer CONSTANT)

public:
    /// The `Profile::Type_off_package` with which the next product's coins and messages are doubled.
    static constexpr int doublingOffer = 4;

    Progression(core::Services &services, MenuCanvasTransition &menu);

    bool isStarted() const { return m_started; }
    /// Whether the prize wheel may be spun now.
    bool isSpin() const { return m_started && !m_wheel.isRunning(); }
    core::Countdown *wheel() { return &m_wheel; }
    core::Countdown *booster() { return &m_booster; }
    core::Countdown *doubleOffer() { return &m_doubleOffer; }

    /// Starts all of them, once the server's time is known.
    void start();

    // To be called after the stored time has changed. A running wheel countdown goes on untouched.
    void startTimerSpin();
    void startTimerBooster();
    void startTimer2rewrad();
    void remove2rewrad() { m_doubleOffer.stop(); }

    /// Begins the VIP plan 1, 2 or 3 now, and tells the server.
    void startVip(int typeVip);

    /// Opens the prize wheel if it may be spun.
    Q_INVOKABLE void onSpinnerButton();
    /// The button of the double offer's tag.
    Q_INVOKABLE void massageRewrad();

signals:
    void wheelChanged();

private:
    void countVipDays();
    void endBooster();
    void endDoubleOffer();

    core::Services &m_services;
    MenuCanvasTransition &m_menu;
    core::GameData &m_state;
    bool m_started = false;
    core::Countdown m_wheel;
    core::Countdown m_booster;
    core::Countdown m_doubleOffer;
    platform::Scope m_life;
};

} // namespace menu

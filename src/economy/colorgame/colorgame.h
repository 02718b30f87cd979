/*
 * Gives QML the wheel, the buttons and the phase of the game. The wheel's two lists change
 * together under wheelChanged, while phase, picks and hint go with changed. spinStarted only hands
 * over the rotation and its length; the moment to accept answers is timed in C++ by the same
 * spinTime.
 */
#pragma once

#include "core/controller.h"

#include <QColor>
#include <QVariantList>
#include <numeric>

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// A bottle stops on one of eight close shades; three right picks of that shade win.
class ColorGame : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariantList colors READ colors NOTIFY wheelChanged)
    /// Each {index, color}, in the shuffled order of the buttons.
    Q_PROPERTY(QVariantList answers READ answers NOTIFY wheelChanged)
    Q_PROPERTY(int rightPicks MEMBER counttruecolor NOTIFY changed)
    Q_PROPERTY(int picksToWin MEMBER picksToWin CONSTANT)
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER m_hintShown NOTIFY changed)
    Q_PROPERTY(int answerMilliseconds READ answerMilliseconds CONSTANT)

public:
    // Only Ready accepts a spin, only Answering a pick, and only Missed an advert.
    enum Phase { Ready, Spinning, Answering, Missed, Won, Closed };
    Q_ENUM(Phase)

    static constexpr int picksToWin = 3;
    static constexpr platform::Duration spinTime = std::chrono::seconds(3);
    static constexpr platform::Duration totalSeconds = std::chrono::seconds(10);

    ColorGame(core::Services &services, menu::MenuCanvasTransition &menu);

    QVariantList colors() const;
    QVariantList answers() const { return m_answers; }
    int answerMilliseconds() const { return int(totalSeconds.count()); }
    int section() const { return sectionIndex; }

    Q_INVOKABLE void SpinBottle();
    Q_INVOKABLE void GetColorAnswer(int index);
    Q_INVOKABLE void click_color_video();
    Q_INVOKABLE void closepanelColor();

signals:
    void changed();
    void wheelChanged();
    /// `rotation` is clockwise, as QML turns items.
    void spinStarted(double rotation, int milliseconds);

private:
    void onShown() override;
    void onHidden() override;
    void CirclePieUI();
    void setPhase(Phase phase);

    menu::MenuCanvasTransition &m_menu;
    // In wheel order, so its indexes are the section numbers.
    QList<QColor> segmentColors;
    QVariantList m_answers;
    // The section the bottle stops on, drawn before the spin is shown.
    int sectionIndex = 0;
    // Survives a miss; only onShown sets it back to 0.
    int counttruecolor = 0;
    Phase m_phase = Ready;
    bool m_hintShown = true;
    // Apart from m_visit, so that a pick can cancel the answer time alone.
    platform::Scope m_countdown;
};

} // namespace economy

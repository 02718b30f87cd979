/*
 * Plays rounds of the wheel game by moving m_phase: Ready to Spinning to Answering, then back to
 * Ready after a right pick, to Won after the last one needed, or to Missed after a wrong pick or
 * when time runs out. Phase checks refuse spins, picks and adverts that come out of turn. A
 * rewarded advert leads from Missed to a new wheel with the right picks kept.
 */
#include "economy/colorgame/colorgame.h"

#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "economy/colorgame/colorwheel.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"

using namespace std::chrono_literals;

namespace economy {

ColorGame::ColorGame(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::colorGame, "Economy/colorgame/ColorView.qml"),
      m_menu(menu),
      m_countdown(services.scheduler)
{
}

QVariantList ColorGame::colors() const
{
    QVariantList list;
    for (const QColor &color : segmentColors)
        list.append(color);
    return list;
}

void ColorGame::onShown()
{
    m_menu.CloseActivityUser();
    m_hintShown = true;
    counttruecolor = 0;
    CirclePieUI();
}

void ColorGame::onHidden()
{
    m_countdown.cancel();
}

void ColorGame::CirclePieUI()
{
    segmentColors = colorwheel::shades(m_services.random);
    std::vector<int> order(colorwheel::sectionCount);
    std::iota(order.begin(), order.end(), 0);
    m_services.random.shuffle(order);
    m_answers.clear();
    // The index travels with its color, so GetColorAnswer can compare it with sectionIndex
    // whatever the button's place.
    for (const int index : order)
        m_answers.append(QVariantMap{{"index", index}, {"color", segmentColors[index]}});
    emit wheelChanged();
    setPhase(Ready);
}

void ColorGame::SpinBottle()
{
    if (m_phase != Ready)
        return;
    m_hintShown = false;
    sectionIndex = m_services.random.range(0, colorwheel::sectionCount);
    const int turns = m_services.random.range(3, 6);
    setPhase(Spinning);
    // stopAngle is negative and the signal's rotation clockwise, hence the sign: section 2 after 3
    // turns gives 90 + 22.5 + 1080 = 1192.5 degrees.
    emit spinStarted(-colorwheel::stopAngle(sectionIndex, turns), int(spinTime.count()));
    m_visit.after(spinTime, [this] {
        setPhase(Answering);
        m_countdown.after(totalSeconds, [this] { setPhase(Missed); });
    });
}

void ColorGame::GetColorAnswer(int index)
{
    if (m_phase != Answering)
        return;
    // Stopped before the pick is judged, so the time limit cannot turn this round into Missed
    // afterwards.
    m_countdown.cancel();
    if (index != sectionIndex) {
        m_services.toast.negative("غلطه", 1s);
        setPhase(Missed);
        return;
    }
    m_services.toast.positive("درسته", 1s);
    if (++counttruecolor < picksToWin)
        return CirclePieUI();
    setPhase(Won);
    m_ports.missions->saveMission(core::MissionId::ColorGame, 1);
    m_visit.after(1s, [this] { closepanelColor(); });
}

void ColorGame::click_color_video()
{
    if (m_phase != Missed)
        return;
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::ColorGame, [this] {
        // The advert may end after the screen was left or the phase has moved on, so both are
        // checked again.
        if (isShown() && m_phase == Missed)
            CirclePieUI();
    });
}

void ColorGame::closepanelColor()
{
    m_countdown.cancel();
    m_visit.cancel();
    setPhase(Closed);
    close();
}

void ColorGame::setPhase(Phase phase)
{
    m_phase = phase;
    emit changed();
}

} // namespace economy

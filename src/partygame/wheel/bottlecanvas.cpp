/*
 * Runs the wheel from a new match to the hand-over of a turn. UpdateWheel() loads the stored
 * players, and onShown() readies the screen for one spin. spin() draws the result first, lets the
 * view animate towards it, then passes the chosen index to the question selection and moves to the
 * turn screen. A spin starts only from Idle, and after one nothing but onShown() brings Idle back.
 */
#include "partygame/wheel/bottlecanvas.h"

#include "core/notices/popupcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "core/sound/audiomanager.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "partygame/screenids.h"
#include "partygame/turn/questionselection.h"
#include "platform/stage/stage.h"

using namespace platform;

namespace partygame {

BottleCanvas::BottleCanvas(core::Services &services, menu::MenuCanvasTransition &menu,
                           QuestionSelection &turn)
    : Controller(services, screens::wheel, "PartyGame/wheel/WheelView.qml"), m_menu(menu), m_turn(turn)
{
}

void BottleCanvas::UpdateWheel()
{
    constexpr double equalChance = 100;
    rotateCounter = 0;
    // The chances and the pieces come from the same list in the same order, so a drawn index names
    // the same player in both. A new wheel also puts the resting angle back to 0.
    pk = PickerWheel(std::vector(m_gameData.CustomPlayers.size(), equalChance));
    m_pieces.reset(rowsOf(m_gameData.CustomPlayers));
    emit wheelBuilt();
}

QString BottleCanvas::caption() const
{
    if (m_phase == Landed)
        return m_pieces.rows().value(m_chosen).name;
    return m_phase == Spinning ? "صبر کنید" : "بچرخون!";
}

void BottleCanvas::onEndMatchButton()
{
    m_ports.adverts->HideBannerAd();
    m_stage.transition(id(), screens::scores);
    m_ports.adverts->ShowInterstitialAd();
}

void BottleCanvas::onPauseButton()
{
    m_services.popup.ShowPopup(core::PopUpType::Pause, [this] {
        m_ports.adverts->HideBannerAd();
        emit m_menu.mainSceneRequested();
    });
}

void BottleCanvas::onShown()
{
    m_ports.adverts->ShowBannerAd();
    setPhase(Idle);
}

void BottleCanvas::onHidden()
{
    // spin() ends the looping sound only after its wait, so leaving in mid-spin must end it here.
    if (m_phase == Spinning)
        m_services.audio.StopLoopSoundEffect();
}

Task<> BottleCanvas::spin()
{
    if (m_phase != Idle)
        co_return;
    constexpr Duration duration = std::chrono::seconds(PickerWheel::spinDuration);
    const PickerWheel::Outcome outcome = pk.Spin(m_services.random);
    ++rotateCounter;
    m_chosen = outcome.index;
    setPhase(Spinning);
    emit spinStarted(outcome.fromAngle, outcome.toAngle, int(duration.count()));
    m_services.audio.PlayLoopSoundEffect("bottle_spin");
    co_await m_visit.delay(duration);

    setPhase(Landed);
    emit landed(m_chosen);
    m_turn.StartSetter(m_chosen);
    m_services.audio.StopLoopSoundEffect();
    m_services.audio.PlaySoundEffect("pop");
    m_ports.missions->saveMission(core::MissionId::PartyBottleSpin, 1);
    co_await m_visit.delay(1500ms);

    m_stage.transition(id(), screens::turn);
}

void BottleCanvas::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged();
}

} // namespace partygame

/*
 * Runs the quick game, where each finished spin of a bottle reveals the next question of the
 * loaded list. The spin coroutine sends QML an angle and a duration, slides the looping sound down
 * over the same time and then shows the question. Its waits belong to the m_spin scope, so
 * cancelling that scope ends a spin midway, as happens when the screen is hidden.
 */
#include "partygame/fastbottle/fastbottlegame.h"

#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "core/sound/audiomanager.h"
#include "partygame/screenids.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

#include <cmath>

using namespace platform;

namespace partygame {

namespace {

// In degrees, so a spin makes about 4.4 to 8.3 full turns.
constexpr double minRotation = 1600;
constexpr double maxRotation = 3000;
// Compared with the index after it has moved on, so 5 means that the fifth question was just
// shown.
constexpr std::array advertPositions{5, 12, 21, 33, 45, 60, 75};

} // namespace

fastBottleGame::fastBottleGame(core::Services &services, const core::QuestionDatabase &questions)
    : Controller(services, screens::fastBottle, "PartyGame/fastbottle/FastBottleView.qml"),
      m_questions(questions),
      m_spin(services.scheduler)
{
}

void fastBottleGame::leave()
{
    stopSpinning();
    close();
    // Runs on m_life and not on m_spin, so cancelling a spin does not cancel the advert.
    m_life.after(Stage::closingTime, [this] { m_ports.adverts->ShowInterstitialAd(); });
}

void fastBottleGame::onShown()
{
    // Removes the question of the last visit but keeps currentQuestionIndex, so the game goes on
    // from where it was.
    questionChosen = {};
    emit changed();
}

Task<> fastBottleGame::spin()
{
    // The last spin's sound may still be fading.
    m_spin.cancel();
    const double angle = m_services.random.between(minRotation, maxRotation);
    // The upper bound is left out, so a spin lasts 4 or 5 seconds.
    const Duration duration = std::chrono::seconds(m_services.random.range(4, 6));
    m_spinning = true;
    emit changed();
    // The signal counts clockwise, so the minus sign turns the bottle counterclockwise.
    emit spinStarted(-angle, int(duration.count()));

    m_services.audio.PlayLoopSoundEffect("bottle_spin");
    // Set before slideSound, which takes the current pitch as its starting point.
    m_services.audio.loopSoundEffectsAudioSource.setPitch(1.5);
    co_await m_spin(slideSound(duration, 0.5, 0.1));

    showNextQuestion();
    m_ports.missions->saveMission(core::MissionId::FastBottleSpin, 1);
    // The question is already visible while the last tenth of the volume fades out.
    co_await m_spin(slideSound(200ms, 0.5, 0));

    m_services.audio.StopLoopSoundEffect();
    if (std::ranges::count(advertPositions, currentQuestionIndex) > 0)
        m_ports.adverts->ShowInterstitialAd();
}

Task<> fastBottleGame::slideSound(Duration duration, double toPitch, double toVolume)
{
    constexpr Duration step = 20ms;
    AudioSource &spinAudio = m_services.audio.loopSoundEffectsAudioSource;
    const double fromPitch = spinAudio.pitch();
    const double fromVolume = spinAudio.volume();
    for (Duration elapsed = step; elapsed <= duration; elapsed += step) {
        co_await m_spin.delay(step);
        // Measured from the start values, not from the previous step: halfway from pitch 1.5 to
        // 0.5 the fraction is 0.5 and the pitch 1.0.
        const double fraction = double(elapsed.count()) / duration.count();
        spinAudio.setPitch(std::lerp(fromPitch, toPitch, fraction));
        spinAudio.setVolume(std::lerp(fromVolume, toVolume, fraction));
    }
}

void fastBottleGame::showNextQuestion()
{
    const QList<core::Question> &choosenList = m_questions.questions();
    questionChosen = choosenList.at(currentQuestionIndex);
    // Wraps to the first question after the last one.
    currentQuestionIndex = (currentQuestionIndex + 1) % int(choosenList.size());
    m_spinning = false;
    emit changed();
}

void fastBottleGame::stopSpinning()
{
    m_spin.cancel();
    // Cancelling skips the end of the coroutine, where the loop would otherwise be stopped.
    m_services.audio.StopLoopSoundEffect();
    m_spinning = false;
    emit changed();
}

} // namespace partygame

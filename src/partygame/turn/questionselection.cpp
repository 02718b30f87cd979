/*
 * Runs one turn of a match, from the choice of a kind to the score. StartSetter sets the player,
 * onTruthDareButton draws a question and starts the waiting sound, and endTurn scores the result
 * and returns to the wheel. The chosen kind stays in matchType for the whole turn, because scoring
 * and the closing note depend on it.
 */
#include "partygame/turn/questionselection.h"

#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/sound/audiomanager.h"
#include "core/state/gamedata.h"
#include "partygame/partytexts.h"
#include "partygame/screenids.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

using namespace std::chrono_literals;

namespace partygame {

QuestionSelection::QuestionSelection(core::Services &services, const core::QuestionDatabase &questions)
    : Controller(services, screens::turn, "PartyGame/turn/TurnView.qml"), m_questions(questions)
{
}

void QuestionSelection::StartSetter(int playerIndex)
{
    activePlayerId = playerIndex;
    emit playerChanged();
}

QString QuestionSelection::playerName() const
{
    // An index outside the list gives a default player, so QML can read this even when there are
    // no players.
    return m_gameData.CustomPlayers.value(activePlayerId).playerName;
}

int QuestionSelection::avatar() const
{
    return m_gameData.CustomPlayers.value(activePlayerId).avatarName;
}

void QuestionSelection::onTruthDareButton(int kind)
{
    matchType = MatchType::Kind(kind);
    const auto question = drawQuestion();
    // Without a question the screen does not enter the asking state, and no sound starts.
    if (!question)
        return;
    m_question = *question;
    m_asking = true;
    emit questionChanged();
    m_services.audio.PlayLoopSoundEffect("wait");
}

std::optional<core::Question> QuestionSelection::drawQuestion()
{
    // The group asks aloud, so the database is not used and neither cursor moves.
    if (isVerbal())
        return core::Question{"بچه ها یکی ازش بپرسه!"};
    // For Random, range gives 0 or 1, and 0 means a dare.
    const bool wantsDare =
        matchType == MatchType::Random ? m_services.random.range(0, 2) == 0 : matchType == MatchType::Dare;
    // Each kind has its own cursor, so drawing dares does not skip any truths.
    return m_questions.next(wantsDare, wantsDare ? lastDareIndex : lastTruthIndex);
}

void QuestionSelection::endTurn(bool answered)
{
    // Takes the kind that was chosen, so a Random turn is scored as Random whatever was drawn.
    scoreTurn(m_gameData.CustomPlayers, activePlayerId, matchType, answered);
    m_services.toast.positive(GenerateRandomNote(answered), 3s);
    stopAsking();
    m_stage.transition(id(), screens::wheel);
    m_ports.adverts->HideBannerAd();
}

void QuestionSelection::stopAsking()
{
    // Clears the flag and tests its old value in one step. The second call, from onHidden after
    // endTurn, therefore does nothing.
    if (!std::exchange(m_asking, false))
        return;
    emit questionChanged();
    m_services.audio.StopLoopSoundEffect();
}

QString QuestionSelection::GenerateRandomNote(bool isOk)
{
    const PartyTexts &texts = partyTexts();
    platform::Random &random = m_services.random;
    // A verbal question is not known to be a truth or a dare, so chance picks which notes to use.
    if (matchType == MatchType::Truth || (isVerbal() && random.range(0, 2) == 0))
        return random.pick(isOk ? texts.TruthOkNote : texts.TruthDenyNote);
    return random.pick(isOk ? texts.DareOkNote : texts.DareDenyNote);
}

} // namespace partygame

/*
 * Declares the controller of the turn screen. The drawn question, its kind and the asking flag
 * share one signal, so QML updates them together, while the player has a signal of its own. The
 * cursors belong to this object and last from turn to turn until the score screen resets them.
 */
#pragma once

#include "core/controller.h"
#include "core/questions/questiondatabase.h"
#include "partygame/turn/scoring.h"

namespace partygame {

/// One turn: the group picks a kind of question, and says whether the player went through with it.
class QuestionSelection : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerChanged)
    Q_PROPERTY(int avatar READ avatar NOTIFY playerChanged)
    Q_PROPERTY(bool asking MEMBER m_asking NOTIFY questionChanged)
    Q_PROPERTY(QString chosenStatement READ chosenStatement NOTIFY questionChanged)
    Q_PROPERTY(bool dare READ isDare NOTIFY questionChanged)
    Q_PROPERTY(bool verbal READ isVerbal NOTIFY questionChanged)
    Q_PROPERTY(bool custom READ isCustom NOTIFY questionChanged)

public:
    QuestionSelection(core::Services &services, const core::QuestionDatabase &questions);

    // Takes an index into CustomPlayers, which has to keep its order until the turn is scored.
    void StartSetter(int playerIndex);
    void resetCursors() { lastTruthIndex = lastDareIndex = 0; }

    QString playerName() const;
    int avatar() const;
    QString chosenStatement() const { return m_question.Statement; }
    bool isDare() const { return m_question.isDare; }
    // Comes from the kind that was chosen, unlike isDare and isCustom, which describe the question
    // drawn.
    bool isVerbal() const { return matchType == MatchType::Verbal; }
    bool isCustom() const { return m_question.isCustom; }

    // Depends on the kind alone, so QML can ask for it before a choice is made.
    Q_INVOKABLE int points(int kind) const { return pointsFor(MatchType::Kind(kind)); }
    Q_INVOKABLE void onTruthDareButton(int kind);
    Q_INVOKABLE void click_ok() { endTurn(true); }
    Q_INVOKABLE void click_no() { endTurn(false); }

signals:
    void playerChanged();
    void questionChanged();

private:
    // Leaving in the middle of a question must also end the looping sound.
    void onHidden() override { stopAsking(); }
    std::optional<core::Question> drawQuestion();
    void endTurn(bool answered);
    void stopAsking();
    QString GenerateRandomNote(bool isOk);

    // Can be const because the progress through the questions is kept in the two cursors below.
    const core::QuestionDatabase &m_questions;
    core::Question m_question;
    bool m_asking = false;
    MatchType::Kind matchType = MatchType::Dare;
    int activePlayerId = 0;
    int lastTruthIndex = 0;
    int lastDareIndex = 0;
};

} // namespace partygame

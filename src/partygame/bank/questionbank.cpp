/*
 * Lists the stored custom questions and leads on to editing, deleting or playing them. The rows
 * are a filtered, newest-first copy of the stored list, so each one carries its index there for
 * editing and deleting. The copy is rebuilt when the screen is shown, when the filter changes and
 * after a deletion.
 */
#include "partygame/bank/questionbank.h"

#include "core/notices/popupcanvas.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/state/gamedata.h"
#include "partygame/editor/editorcanvas.h"
#include "partygame/players/addpayer.h"
#include "partygame/screenids.h"
#include "platform/stage/stage.h"

namespace partygame {

QuestionBank::QuestionBank(core::Services &services, core::QuestionDatabase &database, EditorCanvas &editor,
                           AddPayer &players)
    : Controller(services, screens::bank, "PartyGame/bank/BankView.qml"),
      m_database(database),
      m_editor(editor),
      m_players(players)
{
    connect(this, &QuestionBank::filterChanged, this, &QuestionBank::LoadQuestions);
}

void QuestionBank::addQuestion()
{
    m_editor.StartNewQuestion();
    m_stage.transition(id(), screens::editor);
}

void QuestionBank::editQuestion(int position)
{
    m_editor.StartEditQuestion(m_gameData.CustomQuestions.at(position));
    m_stage.transition(id(), screens::editor);
}

void QuestionBank::showDeletePopup(int position)
{
    // The question goes only when the popup runs this callback. The rows are rebuilt at once
    // because a removal shifts the positions of the later questions.
    m_services.popup.ShowPopup(core::PopUpType::DeleteQuestion, [this, position] {
        m_gameData.CustomQuestions.removeAt(position);
        LoadQuestions();
    });
}

void QuestionBank::onStartButton()
{
    if (!CheckCustomQuestions())
        return m_services.toast.negative("حداقل باید یک سوال جرعت و حقیقت اضافه کنی!");
    // The match draws from this same database, so it has to hold the custom questions before the
    // player list opens.
    m_database.LoadCustomQuestions(m_gameData.CustomQuestions);
    m_players.OpenAddPlayer(id());
    m_ports.adverts->ShowInterstitialAd();
}

void QuestionBank::backButton()
{
    m_stage.transition(id(), screens::packChoice);
}

void QuestionBank::LoadQuestions()
{
    QList<QuestionRow> newestFirst;
    for (int position = 0; const core::Question &question : std::as_const(m_gameData.CustomQuestions)) {
        // Under Truths the right side is false, so only questions that are not dares match.
        if (m_filter == All || question.isDare == (m_filter == Dares))
            newestFirst.prepend({question.Statement, question.isDare, position});
        // Skipped questions count too: for truth, dare, truth under Truths, the rows get positions
        // 2 and 0.
        ++position;
    }
    m_rows.reset(newestFirst);
}

bool QuestionBank::CheckCustomQuestions() const
{
    const auto dares = std::ranges::count(m_gameData.CustomQuestions, true, &core::Question::isDare);
    // Both kinds must be present: of 4 questions, 1 to 3 dares pass, while 0 or 4 fail. An empty
    // list fails the first test.
    return dares > 0 && dares < m_gameData.CustomQuestions.size();
}

} // namespace partygame

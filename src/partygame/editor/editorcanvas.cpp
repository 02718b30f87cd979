/*
 * Turns the typed text into a stored custom question and charges coins once the free ones are used
 * up. Whether saving appends or replaces depends on _edittext, which StartNewQuestion empties and
 * StartEditQuestion fills, so QuestionBank calls one of them before it opens this screen.
 */
#include "partygame/editor/editorcanvas.h"

#include "core/notices/toastcanvas.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "partygame/screenids.h"
#include "platform/stage/stage.h"

namespace partygame {

EditorCanvas::EditorCanvas(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, screens::editor, "PartyGame/editor/EditorView.qml"),
      m_menu(menu),
      m_statement(services.keyboard, {.maxLines = 2})
{
    connect(&m_statement, &core::TextEntry::submitted, this, &EditorCanvas::saveQuestion);
}

void EditorCanvas::StartNewQuestion()
{
    _edittext.reset();
    m_isDare = false;
    m_statement.clear();
    m_statement.dismiss();
    emit changed();
}

void EditorCanvas::StartEditQuestion(const core::Question &question)
{
    _edittext = question.Statement;
    m_isDare = question.isDare;
    m_statement.setText(question.Statement);
    emit changed();
}

int EditorCanvas::price() const
{
    constexpr int freeQuestions = 3;
    constexpr int darePrice = 25;
    constexpr int truthPrice = 15;
    // Counts the questions already stored: with 2 the next is free, with 3 a truth costs 15 and a
    // dare 25.
    if (m_gameData.CustomQuestions.size() < freeQuestions)
        return 0;
    return m_isDare ? darePrice : truthPrice;
}

void EditorCanvas::saveQuestion()
{
    if (m_statement.text().trimmed().isEmpty())
        return m_services.toast.negative("یک سوال وارد کنید");
    // If the coins cannot be spent, nothing is stored and the text stays in the entry.
    if (price() > 0 && !m_menu.spendCoins(price()))
        return;

    const core::Question question{m_statement.text(), m_isDare, true};
    if (_edittext) {
        // The old text tells which stored question to replace, as the entry may hold a different
        // one by now.
        m_gameData.EditQuestion(question, *_edittext);
        m_services.toast.positive("سوال ویرایش شد");
        backButton();
    } else {
        m_gameData.CustomQuestions.append(question);
        m_services.toast.positive("سوال جدید اضافه شد");
    }
    // Must come last, because it empties _edittext. Its changed signal also makes QML read the
    // price again after an append.
    StartNewQuestion();
}

void EditorCanvas::backButton()
{
    m_stage.transition(id(), screens::bank);
}

} // namespace partygame

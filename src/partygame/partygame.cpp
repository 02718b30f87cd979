/*
 * Builds and owns the party game's controllers. They refer to one another, so the order of the
 * members matters: each is declared after those it is given. Destruction runs in reverse, so none
 * outlives another that it refers to.
 */
#include "partygame/partygame.h"

#include "partygame/bank/questionbank.h"
#include "partygame/editor/editorcanvas.h"
#include "partygame/fastbottle/fastbottlegame.h"
#include "partygame/packs/choosequestioncanvas.h"
#include "partygame/players/addpayer.h"
#include "partygame/scores/scoremanager.h"
#include "partygame/turn/questionselection.h"
#include "partygame/wheel/bottlecanvas.h"

namespace partygame {

struct PartyGame::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    core::QuestionDatabase questions{services.random};
    QuestionSelection turn{services, questions};
    BottleCanvas wheel{services, menu, turn};
    AddPayer players{services, menu, wheel};
    ScoreManager scores{services, menu, turn, players};
    EditorCanvas editor{services, menu};
    QuestionBank bank{services, questions, editor, players};
    fastBottleGame fastBottle{services, questions};
    ChooseQuestionCanvas packs{services, menu, questions, players};
};

PartyGame::PartyGame(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

// Defined here because unique_ptr needs the complete Screens type to delete it.
PartyGame::~PartyGame() = default;

} // namespace partygame

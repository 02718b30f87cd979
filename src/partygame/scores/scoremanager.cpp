/*
 * Ends a match by ranking its players and showing the result. The stored list is ranked before it
 * is copied, so the rows come out in that order.
 */
#include "partygame/scores/scoremanager.h"

#include "core/sound/audiomanager.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "partygame/players/addpayer.h"
#include "partygame/screenids.h"
#include "partygame/turn/questionselection.h"

namespace partygame {

ScoreManager::ScoreManager(core::Services &services, menu::MenuCanvasTransition &menu,
                           QuestionSelection &turn, AddPayer &players)
    : Controller(services, screens::scores, "PartyGame/scores/ScoresView.qml"),
      m_menu(menu),
      m_turn(turn),
      m_players(players)
{
}

void ScoreManager::onRetryButton()
{
    // A rematch keeps the players and goes through their list, where the scores are reset.
    m_players.OpenAddPlayer(id());
}

void ScoreManager::onMenuButton()
{
    emit m_menu.mainSceneRequested();
}

void ScoreManager::onShown()
{
    rankPlayers(m_gameData.CustomPlayers);
    m_ranking.reset(rowsOf(m_gameData.CustomPlayers));
    // Keeps the next match from going on where this one stopped in the questions.
    m_turn.resetCursors();
    m_services.audio.PlaySoundEffect("win");
}

} // namespace partygame

/*
 * Lists the web games for the view and opens the chosen one in the shared panel, with its page
 * joined to a base address fixed at construction.
 */
#include "minigames/webgames/onlinehtmlgame.h"

#include "core/rest/apimanager.h"
#include "minigames/screenids.h"
#include "minigames/webgames/canvaswebview.h"
#include "wire/settings.h"

namespace minigames {

namespace {

QString baseAddress(const core::Services &services)
{
    QString base = QString::fromStdString(services.settings.webGamesUrl);
    if (base.isEmpty())
        base = services.api.Base_URL + "WebGames/";
    // The panel admits addresses by prefix, so the closing slash matters: without it a base ending
    // in "games" would also admit "games2".
    return base.endsWith('/') ? base : base + '/';
}

} // namespace

onlineHtmlGame::onlineHtmlGame(core::Services &services, CanvasWebView &panel)
    : Controller(services, screens::webGames, "Minigames/webgames/WebGamesView.qml"),
      m_panel(panel),
      m_base(baseAddress(services))
{
}

QVariantList onlineHtmlGame::games() const
{
    QVariantList list;
    for (const WebGame &game : m_games)
        list.append(QVariantMap{{"title", game.title}, {"emoji", game.emoji}});
    return list;
}

void onlineHtmlGame::click_game(int index)
{
    // Until a first valid choice the title and address are empty, and the panel then opens without
    // a page.
    if (index >= 0 && index < int(m_games.size())) {
        _title = m_games[index].title;
        m_url = m_base + m_games[index].page;
    }
    m_panel.StartGame(m_base, _title, m_url);
}

} // namespace minigames

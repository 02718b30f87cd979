#pragma once

#include "core/controller.h"
#include "minigames/webgames/webgametable.h"

#include <QVariantList>

namespace minigames {

class CanvasWebView;

/// The box of web games: chooses one and opens it in the game panel.
class onlineHtmlGame : public core::Controller
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnlineHtmlGame)
    QML_UNCREATABLE("Views are handed this object")
    /// Each {title, emoji}.
    Q_PROPERTY(QVariantList games READ games CONSTANT)

public:
    onlineHtmlGame(core::Services &services, CanvasWebView &panel);

    QVariantList games() const;

    /// An index out of the table keeps the game chosen last.
    Q_INVOKABLE void click_game(int index);
    Q_INVOKABLE void leave() { close(); }

    const QString &title() const { return _title; }
    const QString &url() const { return m_url; }

private:
    CanvasWebView &m_panel;
    const QList<WebGame> m_games = loadWebGames();
    const QString m_base;
    QString _title;
    QString m_url;
};

} // namespace minigames

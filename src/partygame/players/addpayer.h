/*
 * Declares the controller of the player list, which packs, custom questions and rematches all pass
 * through. QML binds to the name entry, the player model and the price, and writes the picked
 * avatar through a property.
 */
#pragma once

#include "core/controller.h"
#include "core/keyboard/textentry.h"
#include "partygame/playerrow.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

class BottleCanvas;

/// Where the group enters its players and starts a match.
class AddPayer : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *statementInput READ statementInput CONSTANT)
    Q_PROPERTY(platform::RowModel *players READ players CONSTANT)
    Q_PROPERTY(int avatar MEMBER index_avatar NOTIFY avatarChanged)
    Q_PROPERTY(int price READ price NOTIFY priceChanged)

public:
    AddPayer(core::Services &services, menu::MenuCanvasTransition &menu, BottleCanvas &wheel);

    // Takes the id of the screen being left, which serves both the transition and the back button.
    void OpenAddPlayer(const QString &fromScreen);

    core::TextEntry *statementInput() { return &m_name; }
    platform::RowModel *players() { return &m_players; }
    int price() const;

    Q_INVOKABLE void addPlayer();
    // A name is enough to find the player, because CheckErrors refuses duplicates.
    Q_INVOKABLE void removePlayer(const QString &playerName);
    Q_INVOKABLE void onPlayButton();
    Q_INVOKABLE void onBackButton();

signals:
    void avatarChanged();
    void priceChanged();

private:
    void onShown() override;
    void LoadPlayer();

    menu::MenuCanvasTransition &m_menu;
    BottleCanvas &m_wheel;
    core::TextEntry m_name;
    // In reverse order, so a row number here is not an index into CustomPlayers.
    platform::ListModel<PlayerRow> m_players;
    // Not reset after an addition, so the next player gets the same avatar unless another is
    // picked.
    int index_avatar = 0;
    QString openAddPlayerFromCanvas;
};

} // namespace partygame

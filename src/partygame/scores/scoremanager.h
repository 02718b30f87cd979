/*
 * Declares the controller of the score screen, which offers QML the ranked players and an advert.
 * Both are members that live as long as the controller, so their properties are constant and only
 * the rows change.
 */
#pragma once

#include "core/adverts/nativeadlistitem.h"
#include "core/controller.h"
#include "partygame/playerrow.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

class AddPayer;
class QuestionSelection;

/// The ranked board at the end of a match.
class ScoreManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *ranking READ ranking CONSTANT)
    Q_PROPERTY(core::NativeAdListItem *advert READ advert CONSTANT)

public:
    ScoreManager(core::Services &services, menu::MenuCanvasTransition &menu, QuestionSelection &turn,
                 AddPayer &players);

    platform::RowModel *ranking() { return &m_ranking; }
    core::NativeAdListItem *advert() { return &m_advert; }

    Q_INVOKABLE void onRetryButton();
    Q_INVOKABLE void onMenuButton();

private:
    void onShown() override;

    menu::MenuCanvasTransition &m_menu;
    QuestionSelection &m_turn;
    // Used for the rematch, which opens the player list with this screen as its origin.
    AddPayer &m_players;
    platform::ListModel<PlayerRow> m_ranking;
    // May use the services and the id because the base class is constructed before the members.
    core::NativeAdListItem m_advert{m_services, id()};
};

} // namespace partygame

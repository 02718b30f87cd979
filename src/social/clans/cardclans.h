/*
 * Panel over the profile card that ties a clan list to its rows. It keeps no player of its own but
 * asks the card, which must therefore outlive it.
 */
#pragma once

#include "core/controller.h"
#include "social/clans/clanlist.h"
#include "social/clans/clanrows.h"

namespace menu {
class MenuCanvasTransition;
}

namespace social {

class RequestFrensManager;

/// The clans of the player whom the profile card shows. A tap on one enters it.
class CardClans : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(social::ClanList *clans READ clans CONSTANT)
    Q_PROPERTY(social::ClanRows *rows READ rows CONSTANT)

public:
    CardClans(core::Services &services, menu::MenuCanvasTransition &menu, ClanMembers &members,
              RequestFrensManager &card);

    QString name() const;
    ClanList *clans() { return &m_clans; }
    ClanRows *rows() { return &m_rows; }

signals:
    void nameChanged();

private:
    void onShown() override;
    void clickUsersChat();

    menu::MenuCanvasTransition &m_menu;
    RequestFrensManager &m_card;
    // Declared before m_rows, which is given a pointer to it and so has to be constructed after
    // it.
    ClanList m_clans;
    ClanRows m_rows;
};

} // namespace social

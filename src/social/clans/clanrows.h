#pragma once

#include "core/share/sharesheet.h"
#include "platform/async/scope.h"
#include "social/clans/clanroomrow.h"

#include <vector>

namespace menu {
class MenuCanvasTransition;
}

namespace social {

class ClanList;
class ClanMembers;

/// What the buttons of a clan row do: enter the clan's room, list its members, delete or leave it, report
/// and share it. Rows are named by their list and position.
class ClanRows : public QObject
{
    Q_OBJECT
    QML_CONTROLLER

public:
    ClanRows(core::Services &services, menu::MenuCanvasTransition &menu, ClanMembers &members,
             std::vector<ClanList *> lists, QString shareId);

    Q_INVOKABLE void clickChat(int list, int position);
    Q_INVOKABLE void clickMembers(int list, int position);
    Q_INVOKABLE void BtnRemove(int list, int position);
    Q_INVOKABLE void BtnLeavGame(int list, int position);
    Q_INVOKABLE void OnReportButton(int list, int position);
    Q_INVOKABLE void ShareContent(int list, int position);

    /// Enters the clan's room, as a tap on its row does.
    platform::Task<> chatRoomAsync(ItemGroupGame row);

signals:
    /// The hub lets the player into a tapped row's room, which is about to open.
    void entering();

private:
    std::optional<ItemGroupGame> rowAt(int list, int position) const;
    platform::Task<> DeleteItem(ItemGroupGame row);
    platform::Task<> LeaveGame(ItemGroupGame row);
    /// Tells whatever lists the clan.
    void announce(int clanId, bool gone);

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    ClanMembers &m_members;
    std::vector<ClanList *> m_lists;
    core::ShareSheet m_share;
    platform::Scope m_life;
};

} // namespace social

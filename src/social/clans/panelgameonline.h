/*
 * Declares the controller of the clans page, which QML reads through properties and drives through
 * invokable methods. It owns the name entry, both lists and the row actions, so the pointers it
 * hands out are good only while it lives.
 */
#pragma once

#include "core/controller.h"
#include "core/keyboard/textentry.h"
#include "social/clans/clanlist.h"
#include "social/clans/clanrows.h"

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// The clans page: the player's clans with the form that founds one, and the clans of everyone.
class PanelGameOnline : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY tabChanged)
    Q_PROPERTY(int filter MEMBER _index NOTIFY filterChanged)
    Q_PROPERTY(int picture MEMBER index_avatar NOTIFY pictureChanged)
    Q_PROPERTY(int price READ price CONSTANT)
    Q_PROPERTY(core::TextEntry *inputNameGroupGame READ nameEntry CONSTANT)
    Q_PROPERTY(social::ClanList *myClans READ myClans CONSTANT)
    Q_PROPERTY(social::ClanList *allClans READ allClans CONSTANT)
    Q_PROPERTY(social::ClanRows *rows READ rows CONSTANT)

public:
    enum Tab { Own, All };
    Q_ENUM(Tab)

    PanelGameOnline(core::Services &services, menu::MenuCanvasTransition &menu, ClanMembers &members);

    int price() const;
    core::TextEntry *nameEntry() { return &m_name; }
    ClanList *myClans() { return &m_myClans; }
    ClanList *allClans() { return &m_allClans; }
    ClanRows *rows() { return &m_rows; }

    Q_INVOKABLE void Click_tab(int tab);
    Q_INVOKABLE void onchangevalue(int filter);
    // Applies the filter that onchangevalue() merely stored, so changing the filter alone does not
    // read the list.
    Q_INVOKABLE void clicksearch() { getAllClanRooms(_index, true); }
    Q_INVOKABLE void ChangeAvatar(int picture);
    // The task is not handed back to QML, so the outcome shows only through toasts and founded().
    Q_INVOKABLE void BtnSubmitGroup() { SubmitGroup(); }

    void GetMyGameRooms(bool showsBusy);
    void getAllClanRooms(int filter, bool showsBusy);

signals:
    void tabChanged();
    void filterChanged();
    void pictureChanged();
    // Sent last, after the form is emptied, and only when the server has made the clan.
    void founded();

private:
    void onShown() override;
    platform::Task<> SubmitGroup();
    /// Whether the player may found a clan. If not, says why.
    bool mayFound();

    menu::MenuCanvasTransition &m_menu;
    core::TextEntry m_name;
    ClanList m_myClans;
    ClanList m_allClans;
    // Holds pointers to the two lists, so it is declared after them: members are destroyed in
    // reverse order, and the lists outlive it.
    ClanRows m_rows;
    int m_tab = Own;
    int _index = 0;
    int index_avatar = 0;
};

} // namespace social

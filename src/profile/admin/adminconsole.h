/*
 * Declares the controller that QML binds to for the administrators' console. QML calls the click
 * methods and reads the lists through constant pointers, while the changed signal tells it when to
 * read the password state and the current list again. The lists and the password entry are
 * members, so those pointers hold for as long as the console does.
 */
#pragma once

#include "core/controller.h"
#include "core/keyboard/textentry.h"
#include "profile/admin/bannedlist.h"
#include "profile/admin/reportlist.h"
#include "profile/admin/transferlist.h"

namespace menu {
class MenuCanvasTransition;
}

namespace profile {

/// The administrators' console. Its lists share one place, so loading one empties the others.
class AdminConsole : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool asksPassword MEMBER m_asksPassword NOTIFY changed)
    Q_PROPERTY(List list MEMBER m_list NOTIFY changed)
    Q_PROPERTY(core::TextEntry *password READ password CONSTANT)
    Q_PROPERTY(profile::ReportList *reports READ reports CONSTANT)
    Q_PROPERTY(profile::BannedList *banned READ banned CONSTANT)
    Q_PROPERTY(profile::TransferList *transfers READ transfers CONSTANT)

public:
    // Reports and Photos are both filled by m_reports; this value tells QML which of the two it
    // holds.
    enum List { None, Reports, Photos, Banned, Transfers };
    Q_ENUM(List)

    AdminConsole(core::Services &services, menu::MenuCanvasTransition &menu);

    core::TextEntry *password() { return &m_password; }
    ReportList *reports() { return &m_reports; }
    BannedList *banned() { return &m_banned; }
    TransferList *transfers() { return &m_transfers; }

    Q_INVOKABLE void onHiddenPassword();
    Q_INVOKABLE void onHiddenBackButton() { close(); }

    Q_INVOKABLE void clickReportAll();
    Q_INVOKABLE void clickNextPage();
    Q_INVOKABLE void clickPrevPage();
    Q_INVOKABLE void clickAvatarsUsers();
    Q_INVOKABLE void clickDeleteAllReport();
    Q_INVOKABLE void clickGetBannedUsers();
    Q_INVOKABLE void clickGetAllTransfers();
    Q_INVOKABLE void deleteBeforeDate();

signals:
    // Shared by asksPassword and list, so either may be the one that changed.
    void changed();

private:
    void onShown() override;
    void onHidden() override;
    /// Empties the lists, and shows the one that loads next.
    void show(List list);
    // Shows the list at once and runs the load after a delay, unless the visit ends first.
    void later(List list, std::function<void()> load);
    platform::Task<> LeaderboardBeforeDate();

    menu::MenuCanvasTransition &m_menu;
    core::TextEntry m_password;
    // Must stay above the lists: they are constructed with it, and members are destroyed in
    // reverse order.
    Moderator m_moderator;
    ReportList m_reports;
    BannedList m_banned;
    TransferList m_transfers;
    bool m_asksPassword = false;
    List m_list = None;
};

} // namespace profile

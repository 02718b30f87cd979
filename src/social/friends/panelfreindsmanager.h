/*
 * Holds the friends list, the user search and the request list by value and hands QML a pointer to
 * each, so all three live exactly as long as this controller and their properties can be CONSTANT.
 * The current tab and the lock each have a change signal.
 */
#pragma once

#include "core/controller.h"
#include "social/friends/fresitems.h"
#include "social/friends/requestfresitems.h"
#include "social/search/usersearch.h"

namespace social {

/// The friends panel: its three tabs, and the lock on friend requests.
class PanelFreindsManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY tabChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockChanged)
    Q_PROPERTY(social::FresItems *friends READ friends CONSTANT)
    Q_PROPERTY(social::UserSearch *search READ search CONSTANT)
    Q_PROPERTY(social::RequestFresItems *requests READ requests CONSTANT)

public:
    // QML sees the tab as a plain int, so the order here sets its values: Friends 0, Search 1,
    // Requests 2.
    enum Tab { Friends, Search, Requests };
    Q_ENUM(Tab)

    PanelFreindsManager(core::Services &services, menu::MenuCanvasTransition &menu);

    bool isLocked() const;
    FresItems *friends() { return &m_friends; }
    UserSearch *search() { return &m_search; }
    RequestFresItems *requests() { return &m_requests; }

    Q_INVOKABLE void click_tab(int tab);
    // Wraps the private coroutine so that QML gets a plain call with no task to handle.
    Q_INVOKABLE void lockRequest() { LockRequestFrens(); }

signals:
    void tabChanged();
    void lockChanged();

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> LockRequestFrens();

    FresItems m_friends;
    UserSearch m_search;
    RequestFresItems m_requests;
    int m_tab = Friends;
};

} // namespace social

#pragma once

#include "platform/async/scope.h"

#include <QString>

namespace core {
struct Services;
}

namespace menu {

class MenuCanvasTransition;
enum class ClanTab;

/// The ways into the online side. Each makes its checks, and opens either its screen or the panel that says
/// what is in the way.
class OnlineGate
{
public:
    OnlineGate(core::Services &services, MenuCanvasTransition &menu);
    ~OnlineGate();

    /// The list of public rooms. Needs the rules accepted and the hub connected.
    void OnChatButton();

    // These need the same, and no block or ban.
    void OnFreindsButton();
    void OnOnlineGameButton(ClanTab tab);

    // These need only no block or ban.
    void OnChatRoom(const QString &roomName);
    void OnProfileButton();

    /// Closed only to a banned account.
    void OpenTurnoment();

private:
    struct Panels;

    bool mayGoOnline();
    platform::Task<> join(std::function<void()> enter);

    core::Services &m_services;
    MenuCanvasTransition &m_menu;
    std::unique_ptr<Panels> m_panels;
    platform::Scope m_checking;
};

} // namespace menu

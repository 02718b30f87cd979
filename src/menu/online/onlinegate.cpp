/*
 * Decides whether the player reaches an online screen or a panel that says why not. mayGoOnline()
 * looks at the accepted rules and the hub, and join() then asks the server about a block or ban.
 * What to open travels as a callback, which join() either runs itself or hands to the block panel.
 */
#include "menu/online/onlinegate.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/chathub.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/online/banpanel.h"
#include "menu/online/blockpanel.h"
#include "menu/online/blockstatus.h"
#include "menu/online/policypanel.h"
#include "platform/stage/stage.h"

using core::Reply;
using core::Request;

namespace menu {

// Declared only by name in the header, which so needs no panel headers. The two references come
// first because the initializers of the panels below use them.
struct OnlineGate::Panels {
    core::Services &services;
    MenuCanvasTransition &menu;

    PolicyPanel policy{services};
    BlockPanel block{services, menu};
    BanPanel ban{services};
};

OnlineGate::OnlineGate(core::Services &services, MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), m_panels(new Panels{services, menu}), m_checking(services.scheduler)
{
}

// Defined here because unique_ptr can delete Panels only where the type is complete.
OnlineGate::~OnlineGate() = default;

void OnlineGate::OnChatButton()
{
    if (!mayGoOnline())
        return;
    m_menu.onlineCounts.getOnlineRooms();
    m_menu.OpenChatCanvas();
}

void OnlineGate::OnFreindsButton()
{
    if (!mayGoOnline())
        return;
    join([this] {
        m_services.stage.close(screens::ownProfile);
        m_menu.OpenFreindsCanvas();
    });
}

void OnlineGate::OnOnlineGameButton(ClanTab tab)
{
    if (mayGoOnline())
        join([this, tab] { m_menu.OpenOnlineGameCanvas(tab); });
}

void OnlineGate::OnChatRoom(const QString &roomName)
{
    join([this, roomName] {
        m_menu.room.roomName = roomName;
        m_menu.open(screens::chatRoom);
    });
}

void OnlineGate::OnProfileButton()
{
    join([this] { m_menu.open(screens::ownProfile); });
}

void OnlineGate::OpenTurnoment()
{
    // Uses the ban flag already held in the server state, so this way in sends no request.
    m_menu.open(m_services.server.isbaned == 1 ? m_panels->ban.id() : screens::tournament);
}

bool OnlineGate::mayGoOnline()
{
    if (m_services.save.profile.Policy)
        return m_services.ports.chatHub->ensureOpen();
    m_menu.open(m_panels->policy.id());
    return false;
}

platform::Task<> OnlineGate::join(std::function<void()> enter)
{
    // A new tap drops the check still waiting, so only the last choice can open its screen.
    m_checking.cancel();
    const auto busy = m_services.busy.hold();
    const Request request(QString("BlockUser/UserIsBlockNew/%1").arg(m_services.save.profile.profileId));
    const Reply reply = co_await m_checking(m_services.api.Get(request));

    // The server always says a status: a refusal, or whatever stands in its way, must not read as free.
    const auto block = reply.as<BlockStatus>();
    if (!reply || block.status.isEmpty())
        co_return m_services.toast.serverError();

    switch (block.verdict()) {
    case BlockStatus::Verdict::Blocked:
        // The block panel takes over the callback, so the screen first asked for is not lost.
        co_return m_panels->block.open(block, std::move(enter));
    case BlockStatus::Verdict::Banned:
        co_return m_menu.open(m_panels->ban.id());
    case BlockStatus::Verdict::Unclear:
        co_return m_services.toast.serverError();
    case BlockStatus::Verdict::Expired:
        // Nothing waits for this request: the player goes in at once.
        m_panels->block.requestUnblock();
        [[fallthrough]];
    case BlockStatus::Verdict::Free:
        enter();
    }
}

} // namespace menu

/*
 * Runs the panel of a temporary chat block. Opening it stores where the player was heading and
 * starts the countdown. Both the end of the countdown and a paid unblock lead to lift, which
 * closes the panel and calls the stored continuation.
 */
#include "menu/online/blockpanel.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/online/blockstatus.h"

using core::Countdown;
using core::Reply;

namespace menu {

namespace {
constexpr int unblockPrice = 100;
}

BlockPanel::BlockPanel(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, "panel_Block", "Menu/online/BlockView.qml"),
      m_menu(menu),
      m_countdown(services.scheduler)
{
    connect(&m_countdown, &Countdown::changed, this, &BlockPanel::changed);
    connect(&m_countdown, &Countdown::finished, this, &BlockPanel::lift);
}

QString BlockPanel::timeLeft() const
{
    // With 90.4 seconds remaining, the wait is 91 and the count shown starts at 90, so
    // m_shownBehind is 1. The max keeps the final moment at 0 instead of -1.
    return blockTimeText(std::max(0, m_countdown.seconds() - m_shownBehind));
}

void BlockPanel::open(const BlockStatus &block, std::function<void()> enter)
{
    // A fraction of a second left counts as a second of waiting, but is not shown.
    m_shownBehind = int((block.timeLeft() - block.shownLeft()).count());
    m_menu.open(id());
    m_services.audio.PlaySoundEffect("blocked");
    m_enter = std::move(enter);
    m_shortOfCoins = false;
    m_countdown.start(block.timeLeft());
}

platform::Task<Reply> BlockPanel::requestUnblock()
{
    return m_services.api.Delete(core::Request(QString("BlockUser/UnBlockUser/%1").arg(m_profile.profileId)));
}

void BlockPanel::goShop()
{
    close();
    m_menu.OpenStore();
}

platform::Task<> BlockPanel::Unblock()
{
    if (m_profile.coin < unblockPrice) {
        m_services.toast.negative("سکه کافی نداری...برو فروشگاه");
        m_shortOfCoins = true;
        emit changed();
        co_return;
    }

    const auto busy = m_services.busy.hold();
    const Reply reply = co_await m_life(requestUnblock());
    if (!reply.ok())
        co_return m_services.toast.serverError();
    // Coins are taken only after the server has agreed, so a failed request costs nothing.
    m_profile.coin -= unblockPrice;
    m_services.save.SetProfile();
    lift();
    m_services.toast.positive("رفع بلاک شدی...");
}

void BlockPanel::lift()
{
    // The panel may have been closed, or already lifted by the countdown, while the request was
    // under way. Going on then would take the player somewhere unasked, or a second time.
    if (!isShown())
        return;
    close();
    m_enter();
}

} // namespace menu

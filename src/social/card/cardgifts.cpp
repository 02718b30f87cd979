/*
 * Sends coins or a VIP plan to the player whose card is open. setReceiver picks the player;
 * sendCoin and giftVip then work on a copy of that receiver, so a gift under way still goes to the
 * player it was meant for after another card opens. When either succeeds, the receiver gets a
 * notice and sent is emitted; a failure ends the method before both.
 */
#include "social/card/cardgifts.h"

#include "core/gifts/transferbody.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/notices.h"
#include "core/ports/products.h"
#include "core/rest/apimanager.h"
#include "core/state/profile.h"
#include "menu/menucanvastransition.h"
#include "social/levellock.h"
#include "social/screenids.h"

using core::NoticeKind;

namespace social {

namespace {

constexpr int inviteCodeLength = 5;
constexpr char noticeTitle[] = "پیام مدیر";

} // namespace

CardGifts::CardGifts(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, screens::cardGifts, "Social/card/GiftsView.qml"), m_menu(menu), m_sender(services)
{
}

void CardGifts::setReceiver(const core::FreindRequest &receiver)
{
    m_receiver = receiver;
    // An amount chosen for the earlier player must not carry over to this one.
    m_sender.resetAmount();
    emit receiverChanged();
}

void CardGifts::giftVip(int plan)
{
    // Counts on from the first VIP plan, so plan 2 asks for firstVipPlan + 2. The gift itself is
    // sent from the callback, with the kind that it brings.
    m_ports.products->giftVip(core::Products::firstVipPlan + plan, [this, receiver = m_receiver](int kind) {
        Sendvip(receiver, wire::TransferKind(kind));
    });
}

void CardGifts::Sendcoinusers()
{
    if (m_menu.superAdmin)
        m_sender.sendAsAdministrator(m_receiver.InviteCode, wire::TransferKind::Coins);
}

platform::Task<> CardGifts::onSendCoin(core::FreindRequest receiver)
{
    // Refers to the coroutine's own copy of the receiver, so it stays valid across the wait below.
    const QString &code = receiver.InviteCode;
    if (!levelThree.admits(m_services, m_menu))
        co_return;
    if (code.contains(m_profile.InviteCode, Qt::CaseInsensitive))
        co_return m_services.toast.negative("به خودت نمیتونی سکه بزنی");
    if (code.trimmed().isEmpty() || code.size() != inviteCodeLength)
        co_return m_services.toast.negative("کد دعوت باید 5 حرفی باشد");

    const bool filed = co_await m_life(m_sender.sendCoins(code));
    if (!filed)
        co_return;
    m_ports.notices->SendNotif(noticeTitle, "برای شما سکه ارسال شد", receiver.ProfileId,
                               NoticeKind::CoinsSent);
    emit sent();
}

platform::Task<> CardGifts::Sendvip(core::FreindRequest receiver, wire::TransferKind kind)
{
    const core::Request request = core::vipGiftRequest(m_services, receiver.InviteCode, kind);
    const core::Reply reply = co_await m_life(m_services.api.Post(request));
    if (!reply.ok())
        co_return;
    m_services.toast.positive("اشتراک ماهانه برای دوستت ارسال شد");
    m_ports.notices->SendNotif(noticeTitle, "برای شما اشتراک ماهانه ارسال شد", receiver.ProfileId,
                               NoticeKind::VipGift);
    emit sent();
}

} // namespace social

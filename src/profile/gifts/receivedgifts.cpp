/*
 * Lists the gifts delivered to the player and claims them one at a time. A claim checks for room,
 * deletes the transfer on the server, and only then removes the row and applies the gift: plus
 * goes through the rewards port, everything else through grant(), which saves the profile.
 */
#include "profile/gifts/receivedgifts.h"

#include "core/account/profilesync.h"
#include "core/gifts/transferbody.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/rewards.h"
#include "core/rest/apimanager.h"
#include "menu/menucanvastransition.h"
#include "profile/gifts/giftkinds.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

/// Another game may have set the sender's name without the filter.
GiftRow rowOf(const core::TransferLogRow &transfer, const core::ChatFilter &filter)
{
    const int kind = transfer.tblTransferredLog_Type;
    const int amount = transfer.tblTransferredLog_Amount;
    return {transfer.tblTransferredLog_ID,    kind, amount, giftText(kind, amount), giftPicture(kind),
            filter.Mask(transfer.tblUsername)};
}

} // namespace

ReceivedGifts::ReceivedGifts(core::Services &services, menu::MenuCanvasTransition &menu)
    : Subcontroller(services, menu), m_rows(services.scheduler)
{
}

void ReceivedGifts::GetListMyGift()
{
    m_rows.load([this](int) { return fetch(); });
}

void ReceivedGifts::reciceGift(int position)
{
    if (m_rows.has(position))
        claim(m_rows.rows().at(position));
}

platform::Task<ReceivedGifts::List::Page> ReceivedGifts::fetch()
{
    const auto request = core::Request("TransferredLog/GetTransferredLog")
                             .header("receiverID", QString::number(m_profile.profileId));
    const core::Reply reply = co_await m_life(m_services.api.Get(request));
    // No page at all tells a failed request apart from a player with no gifts, who gets an empty
    // list.
    if (!reply)
        co_return std::nullopt;

    QList<GiftRow> rows;
    for (const core::TransferLogRow &transfer : reply.as<QList<core::TransferLogRow>>()) {
        if (transfer.tblTransferredLog_Status == int(core::TransferStatus::Delivered))
            rows.append(rowOf(transfer, m_menu.chatFilter));
    }
    co_return rows;
}

platform::Task<> ReceivedGifts::claim(GiftRow gift)
{
    // The gift stays with the server until it fits.
    if (!fitsInProfile(m_profile, m_services.server.Plus, gift.type, gift.amount))
        co_return m_services.toast.negative(core::messages::noRoom);
    const auto busy = m_services.busy.hold();
    // Deleting comes before granting, so a failed request grants nothing and leaves the row to be
    // tapped again.
    const core::Reply reply = co_await m_life(m_services.api.Delete(core::removeTransferRequest(gift.id)));
    if (!reply.ok())
        co_return m_services.toast.serverError();

    m_rows.removeIf([&gift](const GiftRow &row) { return row.id == gift.id; });
    if (gift.type == int(core::TransferKind::Plus)) {
        m_services.ports.rewards->grantPlus(gift.amount);
        // Plus skips grant(), so neither the save nor claimed() happens for it in this class.
        emit plusClaimed();
    } else {
        grant(gift);
    }
}

void ReceivedGifts::grant(const GiftRow &gift)
{
    // Coins give 0 and go on to grantToProfile(); the kind after the one-month subscription gives
    // 2 and goes to setVip().
    if (const int typeVip = vipTypeOf(gift.type)) {
        setVip(typeVip);
    } else if (grantToProfile(m_profile, gift.type, gift.amount)) {
        m_services.toast.positive("دریافتی انجام شد");
        m_menu.entitlements.InsetHami();
        m_menu.entitlements.InsetremoveAds();
        m_menu.entitlements.InsertSticker();
    }
    // Reached for a kind that neither branch applied as well, since its transfer is gone from the
    // server too.
    m_services.save.SetProfile();
    // The server has forgotten the gift, so it must be on disk before anything can go wrong.
    m_services.save.Save();
    m_services.sync.SendRequestOnQuit();
    emit claimed();
}

void ReceivedGifts::setVip(int typeVip)
{
    const QString note = "اشتراک <color=#FFE000>%1</color> ماهه شما فعال شد";
    // The type is a position among the subscriptions, not a length, so vipMonths() supplies the
    // number of months shown.
    m_services.toast.colored(note.arg(menu::vipMonths(typeVip)), 2500ms);
    m_menu.progression.startVip(typeVip);
}

} // namespace profile

/*
 * Holds the size of a coin gift and sends gifts to the holder of an invite code, telling the
 * outcome by toast. A player's gift passes the local checks first, so a wrong code or a short
 * balance costs no request. The coins leave the local profile only after the server has accepted.
 * The administrator's path shares the length check and the refusal texts but touches no balance.
 */
#include "core/gifts/giftsender.h"

#include "core/account/profilesync.h"
#include "core/gifts/transferbody.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "core/text/typedtext.h"
#include "wire/errorcodes.h"

using namespace std::chrono_literals;

namespace core {

namespace {

constexpr int codeLength = 5;

// The first matching code decides, and a reply with neither code gets the general server error.
const char *refusalText(const Reply &reply)
{
    if (reply.hasCode(wire::code::itemNotFound))
        return "کد دعوت دوستت اشتباه است";
    if (reply.hasCode(wire::code::timeStillRemaining))
        return "محدودیت ارسال...بعدا تلاش کنید";
    return messages::serverError;
}

} // namespace

GiftSender::GiftSender(Services &services) : m_services(services), m_life(services.scheduler) {}

void GiftSender::increaseCoin(bool type)
{
    setAmount(coin + (type ? wire::coinGiftStep : -wire::coinGiftStep));
}

platform::Task<bool> GiftSender::sendCoins(QString inviteCode)
{
    // Copied before the wait, since increaseCoin can change the field meanwhile; the sum taken is
    // then still the sum sent.
    const int amount = coin;
    Profile &profile = m_services.save.profile;
    if (ReplaceAllWhiteSpaces(inviteCode).contains(profile.InviteCode, Qt::CaseInsensitive)) {
        m_services.toast.negative("به خودت نمیتونی سکه بزنی");
        co_return false;
    }
    if (!checkCodeLength(inviteCode))
        co_return false;
    if (profile.coin < amount) {
        m_services.toast.negative("سکه کافی برای ارسال نداری...", 3s);
        co_return false;
    }

    // Lives in the coroutine's frame, so each co_return below also gives the overlay back.
    const auto busy = m_services.busy.hold();
    const Reply reply = co_await m_life(m_services.api.Post(coinGiftRequest(m_services, inviteCode, amount)));
    if (!reply.ok()) {
        const bool forged = reply.hasCode(wire::code::tokenNotValid);
        m_services.toast.negative(forged ? "سکه نا معتبر میباشد" : refusalText(reply));
        co_return false;
    }
    m_services.toast.positive("سکه برای دوستت ارسال شد...منتظر تایید ادمین");
    // Reached only after an ok reply, so a refused gift leaves the balance as it was.
    profile.coin -= amount;
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();
    co_return true;
}

platform::Task<> GiftSender::sendAsAdministrator(QString inviteCode, TransferKind kind)
{
    if (!checkCodeLength(inviteCode))
        co_return;
    const auto busy = m_services.busy.hold();
    const Request request = administratorGiftRequest(m_services, inviteCode, kind);
    const Reply reply = co_await m_life(m_services.api.Post(request));
    if (reply.ok())
        m_services.toast.positive("ارسال انجام شد");
    else
        m_services.toast.negative(refusalText(reply));
}

void GiftSender::setAmount(int amount)
{
    // A step past either limit stops at the limit, and amountChanged is emitted even if the number
    // stays the same.
    coin = std::clamp(amount, wire::minCoinGift, wire::maxCoinGift);
    emit amountChanged();
}

bool GiftSender::checkCodeLength(const QString &inviteCode)
{
    const bool fits = ReplaceAllWhiteSpaces(inviteCode).size() == codeLength;
    if (!fits)
        m_services.toast.negative("کد دعوت باید 5 حرفی باشد");
    return fits;
}

} // namespace core

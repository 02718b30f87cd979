/*
 * Records gifts between players and lets administrators list, approve or remove them. Both insert
 * routes build a Transfer, whose constructor refuses a bad sender, amount or receiver, and then
 * apply their own rules before file() writes the row. Limits are spent in the router's
 * transaction, so a later refusal gives them back. Claiming, approving and listing rest on the
 * functions of transfers.h.
 */
#include "server/routes.h"
#include "server/transfers/transfers.h"
#include "wire/transfers.h"

using wire::TransferKind;
using wire::TransferStatus;

namespace server {

namespace {

constexpr int maxAmount = 1'000'000;
constexpr std::size_t maxCodeLength = 200;
// The longest list that an administrator gets, whatever count the path asks for.
constexpr int maxListed = 100;

int receiverOf(const Call &call)
{
    std::string code = call.text("tblReferralCode", maxCodeLength);
    // Drops whitespace anywhere in the code, so "ab 12" is looked up as "ab12". The parameter is
    // an unsigned char because std::isspace is undefined for negative values.
    std::erase_if(code, [](unsigned char c) { return std::isspace(c); });
    const int id = wire::toInt(call.db.value("SELECT id FROM profiles WHERE invite_code = ?", code));
    require(call.accounts.isPlayer(id), wire::code::itemNotFound);
    return id;
}

void requireSignedAmount(const Call &call, int amount)
{
    // What is signed is the amount in decimal, such as "250". The signature is read inside the
    // try, so one that is too long gets the same code as a wrong one.
    try {
        call.requireSignature(std::to_string(amount), call.text("signature", maxCodeLength));
    } catch (const Refusal &) {
        // The code by which the game knows a forged amount.
        throw Refusal{wire::code::tokenNotValid};
    }
}

/// A transfer that the caller really sent, to a player who exists.
struct Transfer {
    // The numbers are checked against their ranges before the casts, so no value outside them
    // reaches the enums. Members are set in the order in which they are declared, and the checks
    // in the body follow.
    explicit Transfer(const Call &call)
        : kind(TransferKind(call.number("tblTransferredLog_Type", 0, wire::transferKindCount - 1))),
          status(TransferStatus(call.number("tblTransferredLog_Status", 0, int(TransferStatus::Invitation)))),
          amount(call.number("tblTransferredLog_Amount", 1, maxAmount))
    {
        call.requireOwner(call.number("tblTransferredLog_SenderProfileID"));
        requireSignedAmount(call, amount);
        receiver = receiverOf(call);
    }

    TransferKind kind;
    TransferStatus status;
    int amount;
    int receiver = 0;
};

Answer file(const Call &call, const Transfer &transfer)
{
    call.db.insert(
        "INSERT INTO transfers (sender_id, receiver_id, kind, amount, status) VALUES (?, ?, ?, ?, ?)",
        call.caller.id, transfer.receiver, int(transfer.kind), transfer.amount, int(transfer.status));
    return success();
}

void admitCoinGift(const Call &call, int amount)
{
    // An amount must lie within both bounds and be a multiple of the step.
    require(amount >= wire::minCoinGift && amount <= wire::maxCoinGift && amount % wire::coinGiftStep == 0);
    // Test and update are one statement, and no changed row means that the wait is not over. With
    // an interval of 60, a gift at second 1000 sets 1060: another at 1059 is refused, one at 1060
    // passes.
    require(call.db.run("UPDATE transfer_limits SET next_gift_at = ?1 + ?2 "
                        "WHERE profile_id = ?3 AND next_gift_at <= ?1",
                        call.clock.seconds(), wire::coinGiftIntervalSeconds, call.caller.id) > 0,
            wire::code::timeStillRemaining);
}

// The flag is set only where it was unset, so a second invitation changes no row and is refused as
// alreadyExists.
void admitInvitation(const Call &call, int amount)
{
    require(amount == wire::invitationCoins);
    require(
        call.db.run("UPDATE transfer_limits SET named_inviter = 1 WHERE profile_id = ? AND NOT named_inviter",
                    call.caller.id) > 0,
        wire::code::alreadyExists);
}

Answer insert(const Call &call)
{
    const Transfer transfer(call);
    // A transfer filed as already delivered skips the limits and the rules below, hence the
    // administrator check.
    if (transfer.status == TransferStatus::Delivered) {
        call.requireAdministrator();
        return file(call, transfer);
    }

    require(transfer.kind == TransferKind::Coins && transfer.receiver != call.caller.id);
    // Makes sure that the caller has a row of limits. Without one the updates below would change
    // nothing, and a first gift would be refused.
    call.db.run("INSERT OR IGNORE INTO transfer_limits (profile_id) VALUES (?)", call.caller.id);
    if (transfer.status == TransferStatus::Waiting)
        admitCoinGift(call, transfer.amount);
    else
        admitInvitation(call, transfer.amount);
    return file(call, transfer);
}

/// Needs no approval, so it takes nothing but a VIP plan for someone else.
Answer insertVipGift(const Call &call)
{
    const Transfer transfer(call);
    // The comparison relies on the order of the enum: every kind from VipOneMonth upwards is
    // accepted here.
    require(transfer.kind >= TransferKind::VipOneMonth && transfer.status == TransferStatus::Delivered);
    require(transfer.amount == wire::vipGiftAmount && transfer.receiver != call.caller.id);
    return file(call, transfer);
}

Answer listReceived(const Call &call)
{
    // The header must name the caller; a missing or different id refuses the call.
    call.requireOwner(call.numberHeader("receiverid"));
    return deliveredTransfers(call.db, call.caller.id);
}

Answer listPending(const Call &call)
{
    // Clamped instead of refused: 500 lists at most 100, and -3 lists none.
    return pendingTransfers(call.db, std::clamp(call.numberParameter("count"), 0, maxListed));
}

Answer approve(const Call &call)
{
    require(approveTransfer(call.db, call.numberParameter("id")), wire::code::itemNotFound);
    return success();
}

/// One path serves the receiver's claim and the administrator's deletion.
Answer removeTransfer(const Call &call)
{
    const int id = call.numberParameter("id");
    // The claim is tried first, so an administrator's call rejects a transfer only when it could
    // not be claimed. Anyone else gets itemNotFound, whether the id is unknown or belongs to
    // another player.
    require(claimTransfer(call.db, id, call.caller.id) ||
                (call.caller.isAdministrator && rejectTransfer(call.db, id)),
            wire::code::itemNotFound);
    return success();
}

} // namespace

void addTransferRoutes(Router &router)
{
    // The final `true` on the two lists sets `refusesWithStatus`, so a refusal arrives as an HTTP
    // error and not as a 200. Only the signed inserts are covered by the GUID check against
    // repeats.
    router.add({
        {"POST", "TransferredLog/Insert", Access::Player, Body::Signed, insert},
        {"POST", "TransferredLog/InsertNew", Access::Player, Body::Signed, insertVipGift},
        {"GET", "TransferredLog/GetTransferredLog", Access::Player, Body::None, listReceived, true},
        {"DELETE", "TransferredLog/RecieveTransfer/{id}", Access::Player, Body::None, removeTransfer},
        {"GET", "TransferredLog/AllTransferredLog/{count}", Access::Administrator, Body::None, listPending,
         true},
        {"PUT", "TransferredLog/GetTransferredLog/{id}", Access::Administrator, Body::None, approve},
    });
}

} // namespace server

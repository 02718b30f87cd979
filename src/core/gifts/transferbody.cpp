/*
 * Builds the requests that file a transfer for the holder of an invite code, and the one that
 * removes a transfer. The filing functions differ in path, terms and attempts, and share
 * transfer(), which fills in the sender, signature, GUID and timestamp. Nothing is sent here; the
 * caller gets a Request to send.
 */
#include "core/gifts/transferbody.h"

#include "core/rest/signer.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "wire/timetext.h"

namespace core {

namespace {

constexpr char insertPath[] = "TransferredLog/Insert";
constexpr int administratorCoins = 100;
constexpr int invitationTime = 120;

// What sets one kind of filing apart from another. Callers that leave out the time send 0.
struct Terms {
    TransferKind kind;
    int amount;
    TransferStatus status;
    int time = 0;
};

Request transfer(const char *path, const Services &services, const QString &inviteCode, const Terms &terms)
{
    // The signature covers the decimal text of the amount, "100" for 100, so both must come from
    // the same value. The GUID is drawn on each call, so building a request again for the same
    // gift gives it a new one.
    const TransferBody body{
        .tblTransferredLog_SenderProfileID = services.save.profile.profileId,
        .tblTransferredLog_Amount = terms.amount,
        .tblReferralCode = inviteCode,
        .signature = services.signer.ComputeHMAC(QString::number(terms.amount)),
        .tblTransferredLog_Type = int(terms.kind),
        .tblTransferredLog_Status = int(terms.status),
        .time = terms.time,
        .GUID = platform::newGuid(),
        .timestamp = wire::formatTimestamp(std::chrono::system_clock::now()),
    };
    return Request(path).json(body).signedWith(Envelope::NoToken);
}

} // namespace

Request coinGiftRequest(const Services &services, const QString &inviteCode, int amount)
{
    return transfer(insertPath, services, inviteCode,
                    {TransferKind::Coins, amount, TransferStatus::Waiting, wire::coinGiftIntervalSeconds});
}

Request administratorGiftRequest(const Services &services, const QString &inviteCode, TransferKind kind)
{
    // Coins go out as 100, while another kind counts as a single item.
    const int amount = kind == TransferKind::Coins ? administratorCoins : 1;
    return transfer(insertPath, services, inviteCode, {kind, amount, TransferStatus::Delivered});
}

Request vipGiftRequest(const Services &services, const QString &inviteCode, TransferKind kind)
{
    return transfer("TransferredLog/InsertNew", services, inviteCode,
                    {kind, wire::vipGiftAmount, TransferStatus::Delivered})
        .attempts(3);
}

Request invitationRewardRequest(const Services &services, const QString &inviteCode)
{
    return transfer(insertPath, services, inviteCode,
                    {TransferKind::Coins, wire::invitationCoins, TransferStatus::Invitation, invitationTime})
        .attempts(2);
}

Request removeTransferRequest(int transferId)
{
    return Request("TransferredLog/RecieveTransfer/" + QString::number(transferId));
}

} // namespace core

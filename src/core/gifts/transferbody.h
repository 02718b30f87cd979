#pragma once

#include "core/rest/request.h"
#include "wire/transfers.h"

namespace core {

struct Services;
using wire::TransferKind;
using wire::TransferStatus;

struct TransferBody {
    int tblTransferredLog_SenderProfileID = 0;
    int tblTransferredLog_Amount = 0;
    QString tblReferralCode; ///< The receiver's invite code.
    QString signature;       ///< Of the amount.
    int tblTransferredLog_Type = 0;
    int tblTransferredLog_Status = 0;
    int time = 0;
    QString GUID;
    std::string timestamp;
    WIRE_RECORD(tblTransferredLog_SenderProfileID, tblTransferredLog_Amount, tblReferralCode, signature,
                tblTransferredLog_Type, tblTransferredLog_Status, time, GUID, timestamp)
};

struct TransferLogRow {
    int tblTransferredLog_ID = 0;
    int tblTransferredLog_SenderProfileID = 0;
    int tblTransferredLog_Type = 0;
    int tblTransferredLog_Amount = 0;
    int tblTransferredLog_Status = 0;
    QString tblUsername; ///< The sender's name.
    WIRE_RECORD(tblTransferredLog_ID, tblTransferredLog_SenderProfileID, tblTransferredLog_Type,
                tblTransferredLog_Amount, tblTransferredLog_Status, tblUsername)
};

// The four ways to file a transfer for the holder of an invite code. Each is to be sent with Post.
Request coinGiftRequest(const Services &services, const QString &inviteCode, int amount);
Request administratorGiftRequest(const Services &services, const QString &inviteCode, TransferKind kind);
Request vipGiftRequest(const Services &services, const QString &inviteCode, TransferKind kind);
Request invitationRewardRequest(const Services &services, const QString &inviteCode);

/// The receiver's claim, and the administrator's deletion. To be sent with Delete.
Request removeTransferRequest(int transferId);

} // namespace core

/*
 * Lists logged transfers and moves single ones on in SQL: approval marks a transfer delivered,
 * after which its receiver can claim it, while rejection deletes one that is not delivered yet.
 * The state test sits in the same statement as the change, so a count of 0 rows means that nothing
 * matched and nothing changed.
 */
#include "server/transfers/transfers.h"

#include "server/storage/database.h"
#include "wire/transfers.h"

namespace server {

namespace {

constexpr int delivered = int(wire::TransferStatus::Delivered);

} // namespace

wire::Json deliveredTransfers(Database &db, int receiverId)
{
    return db.rows("SELECT * FROM transfer_log WHERE tblTransferredLog_ReceiverProfileID = ? "
                   "AND tblTransferredLog_Status = ? ORDER BY tblTransferredLog_ID",
                   receiverId, delivered);
}

wire::Json pendingTransfers(Database &db, int limit)
{
    return db.rows("SELECT * FROM transfer_log WHERE tblTransferredLog_Status <> ? "
                   "ORDER BY tblTransferredLog_ID LIMIT ?",
                   delivered, limit);
}

bool approveTransfer(Database &db, int id)
{
    // The numbered ?1 is used twice, so two arguments fill three places.
    return db.run("UPDATE transfers SET status = ?1 WHERE id = ?2 AND status <> ?1", delivered, id) > 0;
}

bool rejectTransfer(Database &db, int id)
{
    return db.run("DELETE FROM transfers WHERE id = ? AND status <> ?", id, delivered) > 0;
}

bool claimTransfer(Database &db, int id, int receiverId)
{
    return db.run("DELETE FROM transfers WHERE id = ? AND receiver_id = ? AND status = ?", id, receiverId,
                  delivered) > 0;
}

} // namespace server

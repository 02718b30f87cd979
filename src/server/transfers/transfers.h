#pragma once

#include "wire/json.h"

// The transfer log. Lists are arrays of the game's TransferLogRow, oldest first.
namespace server {

class Database;

wire::Json deliveredTransfers(Database &db, int receiverId);

/// Those that wait for an administrator.
wire::Json pendingTransfers(Database &db, int limit);

// Each of these is false when there is no such transfer in the state that it needs.
bool approveTransfer(Database &db, int id);
bool rejectTransfer(Database &db, int id);
bool claimTransfer(Database &db, int id, int receiverId);

} // namespace server

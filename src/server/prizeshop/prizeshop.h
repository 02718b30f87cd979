#pragma once

#include <string>

// What an operator does to the prize shop: stock it, and follow its orders. Each throws when it cannot.
namespace server {

class Database;

/// The new prize's id. `picture` may hold "{server}" for the server's own address.
int addPrize(Database &db, const std::string &name, int plus, int stock, const std::string &picture,
             const std::string &description);
void setPrizeStock(Database &db, int prizeId, int stock);
/// Takes it out of the list; its orders stay.
void unlistPrize(Database &db, int prizeId);
/// One line for each listed prize.
std::string listPrizes(Database &db);

/// One line for each order, newest first; all of them for a negative `status`.
std::string listOrders(Database &db, int status);
/// 0 under review, 1 approved, 2 sent, 3 rejected, 4 delivered. A rejected order gives its plus and its
/// piece back. Plus and stock stop at the largest int: false when a refund did not fit whole.
bool setOrderStatus(Database &db, int orderId, int status);

} // namespace server

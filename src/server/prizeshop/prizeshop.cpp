/*
 * Lets an operator stock the prize shop and move its orders from one status to the next. Prizes
 * are hidden by a flag rather than deleted, and the functions that change one treat a hidden prize
 * as missing. The lists come back as tab-separated text, one line per row. Rejecting an order is
 * the one change of status that also writes to the player's plus and the prize's stock.
 */
#include "server/prizeshop/prizeshop.h"

#include "server/storage/database.h"
#include "wire/capped.h"

#include <spdlog/fmt/fmt.h>

namespace server {

namespace {

constexpr int rejected = 3;
constexpr int lastStatus = 4;

} // namespace

int addPrize(Database &db, const std::string &name, int plus, int stock, const std::string &picture,
             const std::string &description)
{
    // A stock of 0 is allowed: the prize is listed but cannot be ordered yet.
    if (name.empty() || plus <= 0 || stock < 0)
        throw std::runtime_error("A prize needs a name, a price above 0 and a stock of 0 or more");
    return db.insert("INSERT INTO prizes (name, picture, plus, stock, description) VALUES (?, ?, ?, ?, ?)",
                     name, picture, plus, stock, description);
}

void setPrizeStock(Database &db, int prizeId, int stock)
{
    if (stock < 0)
        throw std::runtime_error("The stock cannot be negative");
    if (db.run("UPDATE prizes SET stock = ? WHERE id = ? AND listed", stock, prizeId) == 0)
        throw std::runtime_error("There is no listed prize with that id");
}

void unlistPrize(Database &db, int prizeId)
{
    // Unlisting the same prize twice throws, as the second update changes no row.
    if (db.run("UPDATE prizes SET listed = 0 WHERE id = ? AND listed", prizeId) == 0)
        throw std::runtime_error("There is no listed prize with that id");
}

std::string listPrizes(Database &db)
{
    std::string lines;
    for (const wire::Json &prize :
         db.rows("SELECT id, plus, stock, name FROM prizes WHERE listed ORDER BY id"))
        lines += fmt::format("{}\t{} plus\t{} left\t{}\n", prize["id"].get<int>(), prize["plus"].get<int>(),
                             prize["stock"].get<int>(), prize["name"].get<std::string>());
    return lines;
}

std::string listOrders(Database &db, int status)
{
    std::string lines;
    // The status is bound twice. With -1 the first test holds for every row; with 2 it fails and
    // the second picks the orders sent.
    const wire::Json orders =
        db.rows("SELECT o.id, o.status, o.price, o.name, o.profile_id, p.name AS player, p.mobile, "
                "datetime(o.placed_at, 'unixepoch', 'localtime') AS placed "
                "FROM prize_orders o JOIN profiles p ON p.id = o.profile_id "
                "WHERE ? < 0 OR o.status = ? ORDER BY o.id DESC",
                status, status);
    for (const wire::Json &order : orders) {
        lines += fmt::format("{}\tstatus {}\t{}\t{} plus\t{}\tplayer {} {}\t{}\n", order["id"].get<int>(),
                             order["status"].get<int>(), order["placed"].get<std::string>(),
                             order["price"].get<int>(), order["name"].get<std::string>(),
                             order["profile_id"].get<int>(), order["player"].get<std::string>(),
                             order["mobile"].get<std::string>());
    }
    return lines;
}

bool setOrderStatus(Database &db, int orderId, int status)
{
    if (status < 0 || status > lastStatus)
        throw std::runtime_error("The status is 0 to 4");
    const wire::Json order = db.row("SELECT * FROM prize_orders WHERE id = ?", orderId);
    if (order.is_null())
        throw std::runtime_error("There is no order with that id");
    // Rejection is final. Without this check, rejecting twice would refund twice, and a refunded
    // order could still be sent.
    if (order["status"] == rejected)
        throw std::runtime_error("That order was rejected, and its plus given back");

    db.run("UPDATE prize_orders SET status = ? WHERE id = ?", status, orderId);
    if (status != rejected)
        return true;
    // The refund uses the price and count kept in the order, so a later change to the prize does
    // not alter it.
    const int price = order["price"].get<int>();
    const int count = order["count"].get<int>();
    const int player = order["profile_id"].get<int>();
    const int prize = order["prize_id"].get<int>();
    // Must be worked out before the updates, which change both numbers. With 2147483600 plus and a
    // price of 100, the balance stops at 2147483647: the player gets 47 and the result is false.
    const bool whole =
        wire::fits(wire::toInt(db.value("SELECT plus FROM profiles WHERE id = ?", player)), price) &&
        wire::fits(wire::toInt(db.value("SELECT stock FROM prizes WHERE id = ?", prize)), count);
    // SQLite adds in 64 bits, so the sum does not wrap before min cuts it to the largest int.
    db.run("UPDATE profiles SET plus = min(plus + ?, 2147483647) WHERE id = ?", price, player);
    // There is no test for `listed`, so an unlisted prize gets its pieces back too.
    db.run("UPDATE prizes SET stock = min(stock + ?, 2147483647) WHERE id = ?", count, prize);
    return whole;
}

} // namespace server

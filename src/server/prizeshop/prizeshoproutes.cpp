/*
 * Serves the prize shop to the game: the listed prizes, the placing of an order, a player's own
 * orders and the prize pictures. An order takes the price from the player's plus, then one piece
 * from the stock, and then records the sale with status left to the table's default. The
 * operator's functions later move that order along or refund it. The picture route reads from the
 * resource folder, not from the database.
 */
#include "server/adverts/advertroutes.h"
#include "server/routes.h"
#include "wire/machine.h"

#include <fstream>
#include <regex>

namespace server {

namespace {

Answer getAll(const Call &call)
{
    const wire::Json prizes = call.db.rows(
        "SELECT id AS tblCashOrder_ID, name AS tblCashOrder_Name, picture AS tblCashOrder_UrlImage, "
        "plus AS tblCashOrder_Plus, stock AS tblCashOrder_Count, description AS tblCashOrder_Discription "
        "FROM prizes WHERE listed ORDER BY id");
    // The address is filled in over the whole dumped text, so it reaches each prize in one pass
    // before the text is parsed again.
    return wire::parse(withServerAddress(wire::dump(prizes), call.publicUrl)).value();
}

/// The price and the name are the shop's own, whatever the order says.
Answer order(const Call &call)
{
    call.requireOwner(call.number("tblCashOrderUser__tblProfile_ID"));
    const int prizeId = call.number("tblCashOrderUser__tblCashOrder_ID");
    // A player without a mobile number cannot order; the operator's order list shows that number.
    require(!call.db.value("SELECT mobile FROM profiles WHERE id = ?", call.caller.id)
                 .get<std::string>()
                 .empty());

    const wire::Json prize =
        call.db.row("SELECT name, plus, stock FROM prizes WHERE id = ? AND listed", prizeId);
    // An unlisted prize and one that is sold out get the same answer.
    require(!prize.is_null() && prize["stock"] > 0, wire::code::itemNotFound);
    const int price = prize["plus"];
    // Test and payment are one statement, so the balance cannot go below 0. With 50 plus and a
    // price of 80 no row changes, and the order ends before stock is touched.
    require(call.db.run("UPDATE profiles SET plus = plus - ? WHERE id = ? AND plus >= ?", price,
                        call.caller.id, price) == 1,
            wire::code::enoughExist);
    call.db.run("UPDATE prizes SET stock = stock - 1 WHERE id = ?", prizeId);
    // Name and price are copied, so the order keeps what was agreed when the prize changes. A
    // refund reads this price.
    call.db.run(
        "INSERT INTO prize_orders (profile_id, prize_id, name, price, placed_at) VALUES (?, ?, ?, ?, ?)",
        call.caller.id, prizeId, prize["name"].get<std::string>(), price, call.clock.seconds());
    // Read again after the payment, so the game gets the new balance.
    return success({{"amount", call.db.value("SELECT plus FROM profiles WHERE id = ?", call.caller.id)}});
}

Answer ordersOf(const Call &call)
{
    call.requireOwner(call.numberParameter("id"));
    return call.db.rows("SELECT id AS tblCashOrderUser_ID, name AS tblCashOrderUser_NameOrder, "
                        "price AS tblCashOrderUser_Price, count AS tblCashOrderUser_Count, "
                        "status AS tblCashOrderUser_Status "
                        "FROM prize_orders WHERE profile_id = ? ORDER BY id DESC",
                        call.caller.id);
}

Answer getPicture(const Call &call)
{
    // Only an emoji's file name, so that it cannot lead out of the folder.
    const std::string name = call.parameter("name");
    // The whole name must match: "1f381.webp" and "1f468-200d.webp" do, while a slash or a capital
    // letter does not.
    static const std::regex emoji("[0-9a-f]+(-[0-9a-f]+)*\\.webp");
    std::ifstream file(wire::resourceDirectory() / "emoji" / name, std::ios::binary);
    if (!std::regex_match(name, emoji) || !file)
        return HttpResponse{.status = 404};
    return HttpResponse{.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/webp"};
}

} // namespace

void addPrizeShopRoutes(Router &router)
{
    router.add({
        {"GET", "api/CashOrder/CashOrder/GetAll", Access::Anyone, Body::None, getAll, true},
        {"POST", "api/CashOrder/CashOrderUser/Insert", Access::Player, Body::Signed, order},
        {"GET", "api/CashOrder/CashOrderUser/GetByProfile/{id}", Access::Player, Body::None, ordersOf, true},
        {"GET", "Prizes/{name}", Access::Anyone, Body::None, getPicture},
    });
}

} // namespace server

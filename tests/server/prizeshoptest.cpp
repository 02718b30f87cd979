/*
 * Tests the prize shop from both sides: players order over HTTP, and operators work through server
 * functions called straight on the database. The fixture gives two players 5000 plus and a mobile
 * number, and the helpers send orders and read back the balance and the stock. The checks on
 * orders rest on one rule: an accepted order takes the price and one piece together, and a refused
 * one takes neither.
 */
#include "server/prizeshop/prizeshop.h"
#include "support/restclient.h"
#include "support/testserver.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using wire::Json;

namespace test {

namespace {

struct PrizeShop : testing::Test {
    PrizeShop()
    {
        // An order needs both the balance and the mobile number; the number also appears in the
        // operators' list.
        for (const RestClient *player : {&sara, &amir})
            server.db().run("UPDATE profiles SET plus = 5000, mobile = '09120000000' WHERE id = ?",
                            player->id);
    }

    // The name and the price sent here are not those of the shop. The tests expect the prize's own
    // price to be charged and its own name to be stored.
    static Json orderBody(const RestClient &player, int prizeId, int price = 1)
    {
        return {{"tblCashOrderUser__tblProfile_ID", player.id},
                {"tblCashOrderUser__tblCashOrder_ID", prizeId},
                {"tblCashOrderUser_NameOrder", "anything"},
                {"tblCashOrderUser_Price", price},
                {"tblCashOrderUser_Count", 1},
                {"tblCashOrderUser_Status", 0}};
    }

    std::string order(RestClient &player, int prizeId) { return order(player, orderBody(player, prizeId)); }
    std::string order(RestClient &player, const Json &body)
    {
        return player.sendSigned("POST", "api/CashOrder/CashOrderUser/Insert", body).code();
    }

    /// As the game sends it, but without waiting for the answer.
    platform::Task<platform::HttpResponse> startOrder(RestClient &player, int prizeId)
    {
        const std::string data = wire::dump(orderBody(player, prizeId));
        const Json envelope{{"data", data}, {"signature", player.signatureOf(data)}};
        return http.send({"POST",
                          server.url() + "api/CashOrder/CashOrderUser/Insert",
                          {{"token", QByteArray::fromStdString(player.token)}},
                          QByteArray::fromStdString(wire::dump(envelope))});
    }

    int plusOf(const RestClient &player)
    {
        return server.db().value("SELECT plus FROM profiles WHERE id = ?", player.id);
    }
    int stockOf(int prizeId) { return server.db().value("SELECT stock FROM prizes WHERE id = ?", prizeId); }

    TestServer server;
    RestClient sara{server.url(), "sara"};
    RestClient amir{server.url(), "amir"};
    // Declared before the client that is built from it, and so destroyed after it.
    platform::Scheduler scheduler;
    platform::HttpClient http{scheduler};
};

TEST_F(PrizeShop, OfTwoOrdersForTheLastPieceExactlyOneSucceeds)
{
    const int lamp = server::addPrize(server.db(), "چراغ خواب", 1000, 1, "", "");
    // Both requests are started before either result is awaited, so they can overlap.
    const auto first = startOrder(sara, lamp);
    const auto second = startOrder(amir, lamp);
    std::vector<std::string> codes;
    for (const auto &task : {first, second}) {
        const platform::HttpResponse response = resultOf(task);
        codes.push_back(
            wire::toText(wire::member(wire::parse(response.body.toStdString()).value(), "errorCode")));
    }
    // Either player may win, so the codes are sorted before the comparison.
    std::ranges::sort(codes);
    EXPECT_THAT(codes, ElementsAre("itemnotfound", "noerror"));
    EXPECT_EQ(stockOf(lamp), 0);
    // One sale at 1000 from two balances of 5000 leaves 9000, whoever won.
    EXPECT_EQ(plusOf(sara) + plusOf(amir), 9000);
    EXPECT_EQ(server.db().value("SELECT count(*) FROM prize_orders"), 1);
}

TEST_F(PrizeShop, AnOrderPaysTheShopsPriceOrChangesNothing)
{
    const int cap = server::addPrize(server.db(), "کلاه", 3000, 5, "", "");
    const Response placed =
        sara.sendSigned("POST", "api/CashOrder/CashOrderUser/Insert", orderBody(sara, cap));
    EXPECT_EQ(placed.code(), "noerror");
    // The answer carries the balance that is left, 5000 - 3000.
    EXPECT_EQ(placed["amount"], 2000);
    EXPECT_EQ(server.db().value("SELECT name FROM prize_orders"), "کلاه");

    // Cheap and in stock, so only the unlisting can explain the refusal.
    const int hidden = server::addPrize(server.db(), "قدیمی", 10, 5, "", "");
    server::unlistPrize(server.db(), hidden);
    // 2000 plus are left and the cap costs 3000.
    EXPECT_EQ(order(sara, cap), "enoughexist");
    EXPECT_EQ(order(sara, hidden), "itemnotfound");
    EXPECT_EQ(order(sara, 999), "itemnotfound");
    EXPECT_EQ(order(sara, orderBody(amir, cap)), "tokennotvalid");
    server.db().run("UPDATE profiles SET mobile = '' WHERE id = ?", amir.id);
    EXPECT_EQ(order(amir, cap), "badrequest");
    // The mobile number is still empty, so this answer also shows that the token is checked before
    // it.
    amir.token.clear();
    EXPECT_EQ(order(amir, cap), "tokennotvalid");

    EXPECT_EQ(plusOf(sara), 2000);
    EXPECT_EQ(plusOf(amir), 5000);
    EXPECT_EQ(stockOf(cap), 4);
}

TEST_F(PrizeShop, TheListTheOrdersAndThePictures)
{
    const Response prizes = sara.get("api/CashOrder/CashOrder/GetAll");
    ASSERT_GE(prizes.json.size(), 5u);
    const Json &grand = prizes.json[0];
    EXPECT_EQ(grand["tblCashOrder_Name"], "گوشی هوشمند");
    EXPECT_EQ(grand["tblCashOrder_UrlImage"], (server.url() + "Prizes/1f4f1.webp").toStdString());
    EXPECT_EQ(amir.get("Prizes/1f4f1.webp").status, 200);
    // %2F is an encoded slash, so the name leads out of the Prizes folder once decoded.
    EXPECT_EQ(amir.get("Prizes/..%2Fadverts%2Faxe_icon.jpg").status, 404);

    const int cap = server::addPrize(server.db(), "کلاه", 100, 5, "", "");
    const int pin = server::addPrize(server.db(), "پیکسل", 100, 5, "", "");
    for (const int prize : {cap, pin, cap})
        ASSERT_EQ(order(sara, prize), "noerror");
    // The newest order gets status 2, and finding it at index 0 below shows that the list runs
    // from newest to oldest.
    const int lastOrder = server.db().value("SELECT max(id) FROM prize_orders");
    server::setOrderStatus(server.db(), lastOrder, 2);

    const QString path = "api/CashOrder/CashOrderUser/GetByProfile/" + QString::number(sara.id);
    const Response orders = sara.get(path);
    ASSERT_EQ(orders.json.size(), 3u);
    EXPECT_EQ(orders.json[0]["tblCashOrderUser_Status"], 2);
    EXPECT_EQ(orders.json[1]["tblCashOrderUser_NameOrder"], "پیکسل");
    EXPECT_EQ(orders.json[2]["tblCashOrderUser_Count"], 1);
    EXPECT_EQ(amir.get(path).status, 401);
    // A player without orders gets an empty array, not an error.
    EXPECT_EQ(amir.get("api/CashOrder/CashOrderUser/GetByProfile/" + QString::number(amir.id)).json,
              Json::array());
}

TEST_F(PrizeShop, OperatorsStockTheShopAndARejectionGivesBack)
{
    server::Database &db = server.db();
    // One piece, so Sara's order empties the stock and Amir's must fail until it is raised.
    const int cap = server::addPrize(db, "کلاه", 1500, 1, "", "");
    EXPECT_THROW(server::addPrize(db, "", 10, 1, "", ""), std::runtime_error);
    ASSERT_EQ(order(sara, cap), "noerror");
    EXPECT_EQ(order(amir, cap), "itemnotfound");
    server::setPrizeStock(db, cap, 3);
    // The rejected value leaves the stock at 3, as the list below shows.
    EXPECT_THROW(server::setPrizeStock(db, cap, -1), std::runtime_error);
    EXPECT_THAT(server::listPrizes(db), HasSubstr("1500 plus\t3 left\tکلاه"));

    const int placed = db.value("SELECT id FROM prize_orders");
    EXPECT_THAT(server::listOrders(db, 0), HasSubstr("09120000000"));
    EXPECT_EQ(server::listOrders(db, 1), "");
    // Status 3 gives back both sides: 3500 + 1500 = 5000 plus, and 3 + 1 = 4 pieces.
    server::setOrderStatus(db, placed, 3);
    EXPECT_EQ(plusOf(sara), 5000);
    EXPECT_EQ(stockOf(cap), 4);
    EXPECT_THROW(server::setOrderStatus(db, placed, 4), std::runtime_error);
    EXPECT_THROW(server::setOrderStatus(db, placed + 1, 1), std::runtime_error);
    // A second refund would have made this 6500.
    EXPECT_EQ(plusOf(sara), 5000);
}

TEST_F(PrizeShop, ANewServerRunsAThirtyDayCompetition)
{
    const Json query{{"tblExtraInfo_tblProfileID_ID", 1}, {"tblExtraInfo_Title", "cash"}};
    // The settings are JSON stored as text inside a JSON answer, hence the second parse.
    const auto cash =
        wire::parse(wire::toText(sara.send("POST", "ExtraInfo/GetInfo", query)["tblExtraInfo_Json"]));
    ASSERT_TRUE(cash.has_value());
    const auto end = wire::parseTime(wire::toText((*cash)["time"]));
    ASSERT_TRUE(end.has_value());
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // Measured against the server's own clock, in fractional days; 0.01 day is 14.4 minutes.
    EXPECT_NEAR(Days(*end - server.clock().localTime()).count(), 30, 0.01);
    EXPECT_LT((*cash)["score1"], (*cash)["score3"]);
}

} // namespace

} // namespace test

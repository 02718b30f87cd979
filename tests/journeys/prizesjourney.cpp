/*
 * Plays the prize wheel, the plus shop, the cash competition and the coin converter from the
 * player's side, against a server and database that live in the same World. The tests change rows,
 * stop the server or bend its answers behind the player's back, then check that the screen, the
 * player's own copy and the database agree. Wheel tests begin with a last spin 13 hours ago,
 * because the wheel rests for twelve. Balances are compared as coins, messages and plus, in that
 * order.
 */
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "economy/products/granttable.h"
#include "economy/wheel/wheelprizes.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "server/operator/commands.h"
#include "server/prizeshop/prizeshop.h"
#include "support/items.h"
#include "support/restclient.h"
#include "support/world.h"

#include <QQuickItem>

#include <cmath>

using core::DataKeeper;

namespace test {

namespace {

// Each test has its own World, which is why fixed ids can be used, such as order 1 for the first
// order made.
class PrizesJourney : public testing::Test
{
protected:
    // Taken from the server's clock and written in its text format, since the state keeps the last
    // spin as text and the wait is measured in server time.
    QString serverTimeAgo(std::chrono::seconds span)
    {
        return QString::fromStdString(wire::formatTime(world.server.clock().localTime() - span));
    }

    Player &addPlayer(const std::function<void(DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        // NowTime stays empty until the server has answered. Going on earlier would let a test tap
        // the wheel before the player knows whether twelve hours have passed.
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    // Writes both copies of the balance: the row that the server charges, and the number the
    // player holds until it next reads the server.
    void givePlus(Player &player, int plus)
    {
        world.server.db().run("UPDATE profiles SET plus = ? WHERE id = ?", plus, player.id());
        player.services().server.Plus = plus;
    }

    /// The piece that the wheel on the screen has under its pointer.
    static int pieceShown(Player &player, int count)
    {
        // The pieces pass the pointer against the rotation, so the angle is negated and then made
        // positive. With ten pieces of 36 degrees, a rotation of 3700 leaves -100, which becomes
        // 260, plus half a piece 278, and that is piece 7.
        const double angle = player.waitFor("wheelCircle").rotation();
        const int pieceAngle = 360 / count;
        const double pointer = std::fmod(std::fmod(-angle, 360) + 360 + pieceAngle / 2.0, 360);
        // When 360 does not divide evenly, a few degrees are left over: seven pieces of 51 end at
        // 357, and a pointer at 358 would give 7 without this limit.
        return std::min(int(pointer / pieceAngle), count - 1);
    }

    /// What a result of the lowest wheel adds to coins, messages and plus, its discount's product included.
    static std::tuple<int, int, int> gainOf(int result)
    {
        // The last argument is the booster, so the result holds for a player who has none.
        const economy::WheelPrize prize = economy::prizeOf(0, result, false);
        // A negative product means that the prize has none, and an empty grant is added in its
        // place.
        const economy::Grant product =
            prize.product >= 0 ? economy::grantTable()[prize.product] : economy::Grant{};
        return {prize.coins + product.coins, prize.messages + product.messages, prize.plus};
    }

    // Keeps the order of gainOf(), so that gained() can be compared with it directly.
    static std::tuple<int, int, int> balanceOf(Player &player)
    {
        return {player.profile().coin, player.profile().CountMassage, player.services().server.Plus};
    }

    /// A player on the screen behind `door`, once it shows `shown`, from which on the server answers
    /// `answer`.
    Player &openThenBreakTheServer(const char *door, const char *shown, const QByteArray &answer)
    {
        // The player joins and opens the screen while the proxy still passes true answers.
        // Breaking it sooner would stop the test before it reaches the request it is about.
        FaultProxy &proxy = world.proxy();
        Player &player = addPlayer();
        player.tap(door);
        player.waitFor(shown);
        proxy.set(FaultProxy::Mode::Rubbish, answer);
        return player;
    }

    /// Takes every reward that the popup offers now.
    void collectAll(Player &player)
    {
        // Gives a popup time to appear. If none does, the loop ends at once and nothing is
        // collected.
        world.advance(1s);
        while (player.sees("panel_popupcoin/collectButton"))
            player.collectReward();
    }

    static std::tuple<int, int, int> gained(const std::tuple<int, int, int> &before,
                                            const std::tuple<int, int, int> &after)
    {
        return {std::get<0>(after) - std::get<0>(before), std::get<1>(after) - std::get<1>(before),
                std::get<2>(after) - std::get<2>(before)};
    }

    World world;
};

} // namespace

TEST_F(PrizesJourney, EachWheelPaysWhatItShowsAndWaitsTwelveHours)
{
    Player &sara = addPlayer([&](DataKeeper &state) { state.TimeSpinner = serverTimeAgo(13h); });
    for (int tier = 0; tier <= 2; ++tier) {
        sara.profile().TypeSpinner = tier;
        sara.tap("wheelButton");
        // Pieces count from 0, so this waits for the last of ten.
        sara.waitFor("piece9");
        if (tier == 0)
            sara.shot("prize-wheel");

        sara.tap("SpinButton");
        world.advance(3s);
        if (tier == 0)
            sara.shot("prize-wheel-spinning");
        // The turn is used up while the wheel still spins, not when the prize is collected.
        EXPECT_FALSE(sara.menu().progression.isSpin());
        world.advance(8s);
        // The angle is read after 11 seconds, when the wheel has come to rest.
        const int shown = pieceShown(sara, 10);
        sara.waitFor("resultPanel");
        world.advance(2500ms);
        if (tier == 0)
            sara.shot("prize-wheel-result");

        const bool raise = economy::canRaise(shown);
        // The expected prize follows from the piece on the screen, so the test needs no fixed
        // random result. A piece that can be raised is expected to pay as its raised one, because
        // the advert is watched below.
        const economy::WheelPrize prize =
            economy::prizeOf(tier, raise ? economy::raised(shown) : shown, sara.profile().TypeBooster > 0);
        const int messagesBefore = sara.profile().CountMassage;
        // The sum over no rows is NULL, which coalesce turns into 0 for the first spin.
        const int points =
            world.server.db().value("SELECT coalesce(sum(score), 0) FROM scores WHERE game = 6");
        if (raise) {
            sara.tap("VideoButton");
            sara.watchAdvert();
        } else {
            // Once a result is shown, the button that spins collects the prize instead.
            sara.tap("SpinButton");
        }
        if (prize.coins > 0 || prize.plus > 0) {
            EXPECT_EQ(sara.collectReward(), prize.coins > 0 ? prize.coins : prize.plus)
                << "tier " << tier << ", piece " << shown;
        }
        collectAll(sara);
        // A product can bring messages of its own, so the count is compared only for prizes
        // without one.
        if (prize.product < 0) {
            EXPECT_EQ(sara.profile().CountMassage - messagesBefore, prize.messages)
                << "tier " << tier << ", piece " << shown;
        }
        if (prize.offer > 0) {
            EXPECT_EQ(sara.profile().Type_off_package, prize.offer);
        }
        // The score reaches the server on its own time, so the test waits for the sum to grow
        // instead of reading it once.
        world.waitFor([&] {
            return world.server.db().value("SELECT coalesce(sum(score), 0) FROM scores WHERE game = 6") >
                   points;
        });

        EXPECT_FALSE(sara.menu().progression.isSpin());
        sara.tap("wheelButton");
        EXPECT_FALSE(sara.services().stage.isShown(menu::screens::prizeWheel));
        // Shows that the rest ends, and also frees the wheel for the next tier in this loop.
        world.advance(12h);
        EXPECT_TRUE(sara.menu().progression.isSpin());
    }
}

TEST_F(PrizesJourney, AGameKilledDuringTheSpinPaysThePrizeOnItsNextStartAndOnlyThen)
{
    Player &sara = addPlayer([&](DataKeeper &state) { state.TimeSpinner = serverTimeAgo(13h); });
    const auto before = balanceOf(sara);
    sara.tap("wheelButton");
    sara.tap("SpinButton");
    world.advance(3s);
    // The result is stored before the wheel stops, which is what lets a later start pay it. The
    // value -1 means that nothing is owed.
    const int won = sara.state().SpinnerResult;
    ASSERT_GE(won, 0);
    sara.kill();

    sara.launch();
    sara.waitForHome();
    sara.waitForToast("جایزه‌ی گردونه‌ت رسید");
    collectAll(sara);
    EXPECT_EQ(gained(before, balanceOf(sara)), gainOf(won)) << "piece " << won;
    EXPECT_EQ(sara.state().SpinnerResult, -1);
    EXPECT_FALSE(sara.menu().progression.isSpin());
    world.waitFor([&] { return world.server.db().value("SELECT score FROM scores WHERE game = 6") == 1; });

    // A second start finds no stored result. The gain is measured from the same starting balance,
    // so a second payment would show as a double prize.
    sara.kill();
    sara.launch();
    sara.waitForHome();
    world.waitFor([&] { return !sara.services().clock.NowTime.isEmpty(); }, "the server's time");
    collectAll(sara);
    EXPECT_EQ(gained(before, balanceOf(sara)), gainOf(won));
    EXPECT_FALSE(sara.menu().progression.isSpin());
}

TEST_F(PrizesJourney, AVideoThatPaysAfterThePrizeWasCollectedGivesNothingMore)
{
    Player &sara = addPlayer([&](DataKeeper &state) { state.TimeSpinner = serverTimeAgo(13h); });
    // Most pieces of the lowest wheel may be raised; spin until one is.
    int shown = -1;
    // Each piece that cannot be raised is collected and followed by twelve hours of waiting, so
    // the next round can spin again. After ten rounds without luck the assertion below ends the
    // test.
    for (int spin = 0; spin < 10 && !economy::canRaise(shown); ++spin) {
        if (spin > 0) {
            sara.tap("SpinButton");
            collectAll(sara);
            world.advance(12h);
        }
        sara.tap("wheelButton");
        sara.tap("SpinButton");
        world.advance(10500ms);
        shown = pieceShown(sara, 10);
    }
    ASSERT_TRUE(economy::canRaise(shown));

    // Measured after the loop, so prizes from earlier rounds do not count.
    const auto before = balanceOf(sara);
    sara.tap("VideoButton");
    // Collected while the video still plays, as a slow network's payout would find it.
    QObject *wheel = sara.waitFor(menu::screens::prizeWheel).property("controller").value<QObject *>();
    QMetaObject::invokeMethod(wheel, "rotateBottle");
    sara.watchAdvert();
    collectAll(sara);
    // The plain piece is expected, not its raised one: what was collected first stands, and the
    // video adds nothing to it.
    EXPECT_EQ(gained(before, balanceOf(sara)), gainOf(shown)) << "piece " << shown;
}

TEST_F(PrizesJourney, WithoutAConnectionTheWheelStaysAndCountsNothing)
{
    Player &sara = addPlayer([&](DataKeeper &state) { state.TimeSpinner = serverTimeAgo(13h); });
    const QString before = sara.state().TimeSpinner;
    sara.tap("wheelButton");
    world.server.stop();
    sara.tap("SpinButton");
    sara.waitForToast("اینترنت خود رو بررسی کنید");
    // The failed attempt must not write a new time, or the player would wait twelve hours for a
    // spin that never happened.
    EXPECT_EQ(sara.state().TimeSpinner, before);
    world.server.start();
    sara.tap(QString(menu::screens::prizeWheel) + "/backButton");
    sara.waitUntilGone("SpinButton");
    EXPECT_TRUE(sara.menu().progression.isSpin());
}

TEST_F(PrizesJourney, AnAddressInAPrizesDescriptionKeepsItsDigitsAndItsOrder)
{
    // Prize ids start at 1 and rows at 0, so prize 2 is the row called prize1.
    world.server.db().run("UPDATE prizes SET description = ? WHERE id = 2",
                          "تا 3 روز بعد از سفارش، http://127.0.0.1:28500/ یا 127.0.0.1 یا help2@velqora.app. "
                          "برای پیگیری به https://velqora.app/ سر بزنید");
    Player &sara = addPlayer();
    sara.tap("plusPill");
    sara.tap("prize1");
    // The plain 3 turns into a Persian digit, while each address keeps its own digits. U+2066 and
    // U+2069 enclose an address as left-to-right text, so the Persian around it cannot reorder its
    // parts; the full stop after the mail address stays outside.
    EXPECT_EQ(sara.shown("text_des"), "تا ۳ روز بعد از سفارش، \u2066http://127.0.0.1:28500/\u2069 یا "
                                      "\u2066127.0.0.1\u2069 یا \u2066help2@velqora.app\u2069. "
                                      "برای پیگیری به \u2066https://velqora.app/\u2069 سر بزنید");
    for (const QString address : {"http://127.0.0.1:28500/", "help2@velqora.app", "https://velqora.app/"})
        EXPECT_TRUE(drawsAsWritten(sara.waitFor("text_des"), address)) << address.toStdString();
    sara.shot("plus-shop-detail-address");
}

TEST_F(PrizesJourney, ACutPrizeNameReadsAsCut)
{
    const char name[] =
        "کارت هدیه‌ی 200 هزار تومانی برای خرید از فروشگاه";
    world.server.db().run("UPDATE prizes SET name = ? WHERE id = 2", name);
    Player &sara = addPlayer();
    sara.tap("plusPill");
    sara.shot("plus-shop-cut-name");
    // The label is looked up by its full name even though it is drawn shortened. It may not be
    // found, hence the assertion before it is used.
    QQuickItem *label = labelWith(sara.waitFor("prize1"), name);
    ASSERT_TRUE(label);
    EXPECT_TRUE(readsAsCut(*label)) << "Cut with \"" << cutMark(*label).toStdString() << "\"";
}

TEST_F(PrizesJourney, APrizeIsOrderedForTheServersPriceAndFollowed)
{
    Player &sara = addPlayer();
    givePlus(sara, 650000);
    sara.tap("plusPill");
    sara.waitFor("prize6");
    world.advance(3s);
    EXPECT_EQ(sara.text("txt_title_way"), "جایزه بزرگ");
    EXPECT_NEAR(sara.waitFor("slider_way").property("value").toDouble(), 0.325, 0.001);
    sara.shot("plus-shop");

    // A prize with none left shows a notice in place of the button that buys it.
    sara.tap("prize5");
    sara.waitFor("noexist");
    EXPECT_FALSE(sara.sees("btnshop"));
    sara.tap("PanelDescription/closeButton");

    // The price changes after the shop was loaded. The order is judged by the server's 700,000,
    // which 650,000 does not cover, and no plus is taken.
    world.server.db().run("UPDATE prizes SET plus = 700000 WHERE id = 2");
    sara.tap("prize1");
    sara.shot("plus-shop-detail");
    sara.tap("btnshop");
    sara.waitForToast("پلاس لازم برای خرید رو نداری!");
    EXPECT_EQ(sara.services().server.Plus, 650000);

    // The description is still open, and the same button now succeeds: 650,000 less 600,000 leaves
    // 50,000.
    world.server.db().run("UPDATE prizes SET plus = 600000 WHERE id = 2");
    sara.tap("btnshop");
    sara.waitForToast("درخواست خرید شما ثبت شد...با شما تماس گرفته میشود");
    EXPECT_EQ(sara.services().server.Plus, 50000);
    EXPECT_EQ(world.server.db().value("SELECT stock FROM prizes WHERE id = 2"), 2);

    server::setOrderStatus(world.server.db(), 1, 1);
    sara.tap("ordersButton");
    sara.waitForText("تایید منتظر ارسال");
    world.advance(1s);
    sara.shot("plus-shop-orders");
    sara.tap("PanelPurchase/closeButton");
    sara.tap("helpButton");
    sara.shot("plus-shop-help");
}

TEST_F(PrizesJourney, TheShopShowsTheServersBalanceEachTimeItOpens)
{
    Player &sara = addPlayer();
    givePlus(sara, 600000);
    world.server.db().run("UPDATE prizes SET plus = 600000 WHERE id = 2");
    // Used twice. The second order can only succeed if the plus of the first has come back.
    const auto order = [&] {
        sara.tap("prize1");
        sara.tap("btnshop");
        sara.waitForToast("درخواست خرید شما ثبت شد");
    };
    sara.tap("plusPill");
    order();
    EXPECT_EQ(sara.services().server.Plus, 0);
    // The balance is read when the shop opens, so the screen has to be gone before it is opened
    // again.
    sara.tap(QString(menu::screens::plusShop) + "/backButton");
    sara.waitUntilGone("prize1");

    // Refused, the order gives its plus back on the server alone.
    server::setOrderStatus(world.server.db(), 1, 3);
    sara.tap("plusPill");
    sara.waitFor("prize1");
    world.advance(3s);
    EXPECT_EQ(sara.services().server.Plus, 600000);
    // The amount is the bare number; the label beside it carries the thousands separator.
    EXPECT_EQ(sara.waitFor("txt_plus_me").property("amount"), 600000);
    EXPECT_EQ(sara.text("txt_plus_me_way"), "600,000");
    order();
}

TEST_F(PrizesJourney, OrdersThatCouldNotBeReadOfferARetryRatherThanNone)
{
    Player &sara =
        openThenBreakTheServer("plusPill", "prize1", FaultProxy::answer(500, R"({"message":"error"})"));
    sara.tap("ordersButton");
    sara.waitFor("PanelPurchase/retryButton");
    // A failed read must not pass for an empty list. The same text is expected further down, once
    // the proxy lets the true answer through.
    EXPECT_FALSE(sara.seesText("هنوز سفارشی ثبت نکردی"));

    world.proxy().set(FaultProxy::Mode::Pass);
    sara.tap("PanelPurchase/retryButton");
    sara.waitForText("هنوز سفارشی ثبت نکردی");
}

TEST_F(PrizesJourney, WithoutAVerifiedNumberAPrizeAsksForIt)
{
    Player &sara = addPlayer();
    // Clearing the player's own copy is enough: the tap then leads to the offers screen and the
    // button to buy does not appear.
    sara.services().server.Mobile.clear();
    sara.tap("plusPill");
    sara.tap("prize0");
    sara.waitFor(menu::screens::offers);
    EXPECT_FALSE(sara.sees("PanelDescription/btnshop"));
}

TEST_F(PrizesJourney, TheCompetitionShowsItsStepsBoardAndWinners)
{
    Player &sara = addPlayer();
    // This rival exists on the server alone and needs no screen.
    const RestClient amir(world.server.url(), "امیر");
    for (const auto &[owner, score] : {std::pair{sara.id(), 350}, {amir.id, 820}})
        world.server.db().run("INSERT INTO scores VALUES (6, '3000-01-10', ?, ?)", owner, score);

    sara.tap("cashButton");
    sara.waitForText("امیر");
    world.advance(4500ms);
    EXPECT_EQ(sara.text("txtmyscore"), "350");
    // The slider shows the share of 600 points, so 350 gives about 0.583.
    EXPECT_NEAR(sara.waitFor("slider").property("value").toDouble(), 350.0 / 600, 0.001);
    EXPECT_EQ(sara.text("time_day"), "29");
    sara.shot("cash");

    sara.tap("winnersButton");
    sara.waitForToast("هنوز قرعه کشی انجام نشده است");
    // The draw counts as held once this entry exists. It has two winners, so the second row is
    // winner1.
    server::setGlobalEntry(world.server.db(), "winner", R"({"show":1,"winners":[
        {"playerName":"امیر","code":"K7Q2","mobile":"0912***4411","score":820,"reward":"۵۰۰ هزار تومن نقد"},
        {"playerName":"سارا","code":"M3X9","mobile":"0935***0862","score":350,"reward":"۲۰۰ هزار تومن نقد"}]})");
    sara.tap("winnersButton");
    sara.waitFor("winner1");
    sara.shot("cash-winners");
}

TEST_F(PrizesJourney, ACompetitionThatCouldNotBeReadIsReadAgainOnRetry)
{
    Player &sara = addPlayer();
    // Renaming the row makes the read find nothing, and renaming it back restores the same
    // content.
    const auto hideTheCompetition = [&](const char *from, const char *to) {
        world.server.db().run("UPDATE extra_info SET title = ? WHERE profile_id = 1 AND title = ?", to, from);
    };
    hideTheCompetition("cash", "hidden");
    sara.tap("cashButton");
    sara.waitFor("retryButton");
    EXPECT_FALSE(sara.sees("state1"));

    hideTheCompetition("hidden", "cash");
    sara.tap("retryButton");
    sara.waitFor("state3");
    EXPECT_EQ(sara.text("time_day"), "29");
}

TEST_F(PrizesJourney, AWinnersReadThatTheServerRefusedIsAnErrorNotAnEmptyDraw)
{
    // The status is 200 and only the body tells of the failure, so looking at the status alone
    // would take this for a draw without winners.
    Player &sara = openThenBreakTheServer("cashButton", "state3",
                                          FaultProxy::answer(200, R"({"errorCode":"errorserver"})"));
    sara.tap("winnersButton");
    sara.waitForToast(core::messages::serverError);
}

TEST_F(PrizesJourney, CoinsBecomeMessagesOncePerOpening)
{
    Player &sara = addPlayer();
    sara.profile().coin = 1500;
    sara.services().save.SetProfile();
    sara.tap("messagesPill");
    EXPECT_EQ(sara.text("Count_coin/value"), "1,500");
    sara.tap("BtnConvert");
    sara.waitForToast("تعداد چت انتخابی صفر است");

    const QPoint slider = sara.reach("slider");
    // The slider grows from right to left, so dragging to the left edge picks all 1,500 coins.
    sara.drag(slider, {0, slider.y()});
    EXPECT_EQ(sara.text("Count_chat/value"), "1,500");
    sara.shot("converter");
    sara.tap("BtnConvert");
    sara.waitForToast("چت دریافت کردی");
    EXPECT_EQ(sara.profile().coin, 0);
    // The 1,500 new messages join the 50 that the player began with.
    EXPECT_EQ(sara.profile().CountMassage, 1550);
}

TEST_F(PrizesJourney, TheConverterSliderTakesOnlyWholeCoinsThatItHasPassed)
{
    Player &sara = addPlayer();
    sara.profile().coin = 3;
    sara.services().save.SetProfile();
    sara.tap("messagesPill");
    sara.reach("slider");
    QQuickItem &slider = *sara.find("slider");
    // The knob is 32 wide, and the slider runs from its right end.
    const double travel = slider.width() - 32;
    // Shares are rounded down to whole coins: of 3 coins, 0.6 is 1.8 and gives 1, 0.99 is 2.97 and
    // gives 2, and 0.3 is 0.9 and gives 0. The full share comes last, so the conversion below
    // spends everything.
    for (const auto &[share, messages] :
         {std::pair{0.6, QString("1")}, {0.99, QString("2")}, {0.3, QString("0")}, {1.0, QString("3")}}) {
        // Aims at the knob's centre, which is 16 from the right end at share 0 and 16 from the
        // left end at share 1.
        const QPointF at(slider.width() - 16 - share * travel, slider.height() / 2);
        sara.tapAt(slider.mapToScene(at).toPoint());
        EXPECT_EQ(sara.text("Count_chat/value"), messages) << share;
    }
    sara.tap("BtnConvert");
    sara.waitForToast("چت دریافت کردی");
    EXPECT_EQ(sara.profile().coin, 0);
}

} // namespace test

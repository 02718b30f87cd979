#include "core/clock/serverclock.h"
#include "menu/screenids.h"
#include "support/world.h"

#include <QQuickItem>

namespace test {

namespace {

class StoreJourney : public testing::Test
{
protected:
    Player &addPlayer(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    QString serverTimeAgo(std::chrono::seconds span)
    {
        return QString::fromStdString(wire::formatTime(world.server.clock().localTime() - span));
    }

    static void openStore(Player &player)
    {
        player.tap("coinsPill");
        player.waitFor("storeTab0");
    }

    static void back(Player &player, const char *screen)
    {
        player.tap(QString(screen) + "/backButton");
        player.waitUntilGone(screen);
    }

    World world;
};

TEST_F(StoreJourney, CoinsBuyMessagesAndBottles)
{
    Player &sara = addPlayer([](core::DataKeeper &state) { state.Profile.coin = 300; });
    openStore(sara);
    sara.tap("storeTab1");
    sara.shot("store-messages");
    for (int bought = 1; bought <= 3; ++bought) {
        sara.tap("messagePack0/buyButton");
        sara.waitForToast("خوب شد...کلی میتونم پیام بدم");
    }
    EXPECT_FALSE(sara.sees("messagePack0/buyButton"));
    EXPECT_EQ(sara.profile().CountMassage, 50 + 300);
    EXPECT_EQ(sara.profile().coin, 300 - 3 * 55);

    // Too dear: the store turns to its coins.
    sara.tap("messagePack1/buyButton");
    sara.waitForToast("ای شانس...سکه کافی نداری!");
    sara.waitFor("videoCard");

    sara.tap("storeTab2");
    sara.tap("bottle8");
    sara.waitForToast("ای ول...بطری عوض شد");
    EXPECT_EQ(sara.profile().bottle, 8);
    EXPECT_EQ(sara.profile().coin, 135 - 45);
    sara.tap("bottle8");
    sara.waitForToast("ای بابا...این بطری رو داری");
    sara.shot("store-bottles");
    sara.tap("bottle1");
    sara.waitForToast("ای ول...بطری عوض شد");
    EXPECT_EQ(sara.profile().coin, 90);

    back(sara, menu::screens::store);
    sara.restart();
    EXPECT_EQ(sara.profile().bottle, 1);
    EXPECT_EQ(sara.profile().Count_100_massage, 3);
}

TEST_F(StoreJourney, TheVideoPaysHourlyAndTheDiscountEndsAfterTwoHours)
{
    Player &sara = addPlayer([&](core::DataKeeper &state) {
        state.TimeRewardVideoCoin = wire::resetTime;
        state.Profile.Type_off_package = 1;
        state.TimeRewardSpinner = serverTimeAgo(1h + 59min);
    });
    const int coins = sara.profile().coin;
    openStore(sara);
    sara.waitFor("product28");
    EXPECT_FALSE(sara.sees("product4"));
    sara.shot("store-coins");

    sara.tap("videoButton");
    sara.watchAdvert();
    EXPECT_EQ(sara.collectReward(), 5);
    EXPECT_FALSE(sara.find("videoButton")->isEnabled());
    EXPECT_TRUE(sara.text("videoButton").startsWith("59:5")) << sara.text("videoButton").toStdString();

    world.advance(61s);
    sara.waitFor("product4");
    EXPECT_FALSE(sara.sees("product28"));
    EXPECT_EQ(sara.profile().Type_off_package, 0);
    back(sara, menu::screens::store);

    // Only the server's hour counts.
    world.server.clock().advance(1h);
    openStore(sara);
    sara.tap("videoButton");
    sara.watchAdvert();
    EXPECT_EQ(sara.collectReward(), 5);
    EXPECT_EQ(sara.profile().coin, coins + 10);

    sara.tap("product0/buyButton");
    EXPECT_EQ(sara.collectReward(), 155);
    EXPECT_FALSE(sara.sees("product0/buyButton"));
    sara.tap("supporterTile");
    sara.shot("store-supporter");
    sara.tap("supporterTier2/buyButton");
    world.waitFor([&] { return sara.profile().Donate == 2; }, "the gold tier");
}

TEST_F(StoreJourney, AVipPlanWaitsForTheRunningOne)
{
    Player &sara = addPlayer();
    sara.tap("vipButton");
    sara.waitFor("planPage");
    sara.shot("vip");
    sara.tap("planButton3");
    sara.tap("vipBuyButton");
    world.waitFor([&] { return sara.services().clock.isVip(); }, "the plan");
    EXPECT_EQ(sara.profile().TypeVip, 3);
    EXPECT_GE(sara.services().clock.daysLeftVip(), 180);

    sara.tap("planButton1");
    sara.tap("vipBuyButton");
    sara.waitForToast("هنوز اشتراک فعال دارید...تا پایان اشتراک صبر کنید");
    EXPECT_EQ(sara.profile().TypeVip, 3);
    sara.shot("vip-running");
}

} // namespace

} // namespace test

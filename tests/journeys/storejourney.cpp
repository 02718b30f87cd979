/*
 * Plays the coin store, the VIP plans, the reward calendar and the daily missions through a
 * player's own screens, against the server that the test's World holds. A test arranges the saved
 * state as the player is added, taps through the menus, and checks toasts, collected rewards and
 * the profile along the way. Time is an input like the taps: moving the server's clock alone
 * stands for hours or days gone by, and the rewards have to follow it. Where a test restarts the
 * player, it checks that the outcome was kept and not merely shown.
 */
#include "core/clock/serverclock.h"
#include "core/ports/missions.h"
#include "core/ports/ports.h"
#include "menu/screenids.h"
#include "platform/stage/stage.h"
#include "support/world.h"

#include <QQuickItem>

using core::MissionId;

namespace test {

namespace {

class StoreJourney : public testing::Test
{
protected:
    // Returns only once the player's clock holds a server time. Timers and daily claims depend on
    // that time, so a tap made earlier would meet an empty NowTime.
    Player &addPlayer(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    // Writes a past moment in the server's own text format, so that a saved timer can start
    // part-way through. A span of 1h 59min leaves one minute of a two-hour offer.
    QString serverTimeAgo(std::chrono::seconds span)
    {
        return QString::fromStdString(wire::formatTime(world.server.clock().localTime() - span));
    }

    /// A day later on the server only: the device's clock gains nothing.
    void nextDay(std::chrono::seconds later = 24h) { world.server.clock().advance(later); }

    static void openStore(Player &player)
    {
        player.tap("coinsPill");
        player.waitFor("storeTab0");
    }

    static void openCalendar(Player &player)
    {
        player.tap("calendarButton");
        player.waitFor("videoButton");
    }

    static void openMissions(Player &player)
    {
        player.tap("missionsButton");
        player.waitFor("dayTimer");
    }

    // The button is looked up under its screen's name, because more than one screen has a
    // backButton. Waiting until the screen is gone keeps the next tap from landing while it is
    // still closing.
    static void back(Player &player, const char *screen)
    {
        player.tap(QString(screen) + "/backButton");
        player.waitUntilGone(screen);
    }

    // Sends the progress as separate steps of 1, as real play would, so a task reaches its target
    // on a step and not by one large jump.
    static void report(Player &player, MissionId id, int count)
    {
        for (int i = 0; i < count; ++i)
            player.services().ports.missions->saveMission(id, 1);
    }

    // The test framework builds a new fixture for each test, so clock changes, coins and players
    // here never reach the next one.
    World world;
};

using DailyRewardsJourney = StoreJourney;

TEST_F(StoreJourney, CoinsBuyMessagesAndBottles)
{
    // 300 coins pay for three packs at 55 and then a bottle at 45, but not for the dearer pack
    // tried in between. Level 4 is one short of the level that bottle12 asks for.
    Player &sara = addPlayer([](core::DataKeeper &state) {
        state.Profile.coin = 300;
        state.Profile.Level = 4;
    });
    openStore(sara);
    sara.tap("storeTab2");
    sara.tap("bottle12");
    sara.waitForToast("تا سطح 5 نرسی، این بخش قفل میمونه.");
    sara.tap("panel_Activity/closeButton");
    EXPECT_EQ(sara.profile().coin, 300);
    sara.tap("storeTab1");
    sara.shot("store-messages");
    // Each pack adds 100 messages to the 50 held at the start. The third purchase is the last one
    // offered, so the button must then be gone, with 300 - 165 = 135 coins left.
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
    // Choosing the bottle already in use is refused without a charge, and going back to bottle1 is
    // free. The 90 coins checked below cover both taps.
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
    // The discount has already run for 1h 59min of its two hours. TimeRewardSpinner is the field
    // that dates it here, whatever its name suggests.
    Player &sara = addPlayer([&](core::DataKeeper &state) {
        state.TimeRewardVideoCoin = wire::resetTime;
        state.Profile.Type_off_package = 1;
        state.TimeRewardSpinner = serverTimeAgo(1h + 59min);
    });
    const int coins = sara.profile().coin;
    openStore(sara);
    // While the discount runs, product28 is shown in place of product4; the two swap when it ends.
    sara.waitFor("product28");
    EXPECT_FALSE(sara.sees("product4"));
    sara.shot("store-coins");

    sara.tap("videoButton");
    sara.watchAdvert();
    EXPECT_EQ(sara.collectReward(), 5);
    EXPECT_FALSE(sara.find("videoButton")->isEnabled());
    // Only the tens of seconds are matched, because a few seconds may pass between collecting the
    // reward and reading the button.
    EXPECT_TRUE(sara.text("videoButton").startsWith("59:5")) << sara.text("videoButton").toStdString();

    // 61 seconds bring the discount to 2h 0min 1s, just past its end, and the saved package type
    // must drop to 0 as well.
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

    // This purchase comes after the coin check, since its 155 coins would upset the sum of the two
    // video rewards. It can be made once only, so its button has to disappear.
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

    // A shorter plan must neither replace nor extend the running one: the purchase is refused and
    // the type stays 3.
    sara.tap("planButton1");
    sara.tap("vipBuyButton");
    sara.waitForToast("هنوز اشتراک فعال دارید...تا پایان اشتراک صبر کنید");
    EXPECT_EQ(sara.profile().TypeVip, 3);
    sara.shot("vip-running");
}

TEST_F(DailyRewardsJourney, TheCalendarPaysEachDayOnceThroughAWholeCycle)
{
    // One amount for each day of the 14-day cycle. Day 15 gives index (15 - 1) % 14 = 0, so it
    // pays 3 again.
    const int dayCoins[] = {3, 5, 5, 10, 10, 15, 15, 5, 10, 10, 15, 15, 20, 20};
    Player &sara = addPlayer();
    int expected = sara.profile().coin;
    // Keeps the running total beside each reward. After the loop it has grown by 161 from the
    // fifteen claims and 1,300 from the three bundles.
    const auto take = [&](const QString &button, int amount) {
        sara.tap(button);
        EXPECT_EQ(sara.collectReward(), amount) << button.toStdString();
        expected += amount;
    };

    for (int day = 1; day <= 15; ++day) {
        openCalendar(sara);
        if (day == 1)
            sara.shot("calendar-claimable");
        take("claimButton", dayCoins[(day - 1) % 14]);
        // Claimed: the button waits for tomorrow, and the claimed day's bundle stays on offer.
        EXPECT_FALSE(sara.find("claimButton")->isEnabled());
        EXPECT_TRUE(sara.text("claimTimer").startsWith("⏰ 23:59:")) << sara.text("claimTimer").toStdString();
        if (day == 3) {
            sara.shot("calendar-waiting");
            take("bundleSlot3/bundleButton", 200);
        }
        // The last day's bundle comes after the cycle's end, and leaves the first day's alone.
        if (day == 14)
            take("bundleSlot7/bundleButton", 1000);
        if (day == 15)
            take("bundleSlot1/bundleButton", 100);
        back(sara, menu::screens::calendar);

        // The day passes in two parts. After 23 hours the button must still be locked with less
        // than an hour to go; the last hour then frees it for the next pass.
        nextDay(23h);
        openCalendar(sara);
        EXPECT_FALSE(sara.find("claimButton")->isEnabled());
        EXPECT_TRUE(sara.text("claimTimer").startsWith("⏰ 00:5")) << sara.text("claimTimer").toStdString();
        // A bundle is taken once.
        if (day == 3 || day == 14) {
            // The slots cover one week of the cycle, so day 14 is looked up in slot 7.
            EXPECT_FALSE(sara.sees(QString("bundleSlot%1/bundleButton").arg(day == 3 ? 3 : 7)));
        }
        back(sara, menu::screens::calendar);
        nextDay(1h);
    }
    EXPECT_EQ(sara.profile().coin, expected);
    EXPECT_EQ(sara.state().shop.Daily, 2);

    // Two days away start the cycle again.
    nextDay(48h);
    openCalendar(sara);
    // Day 2 was next and would have paid 5, so a reward of 3 proves the return to day 1.
    take("claimButton", 3);
    EXPECT_EQ(sara.profile().coin, expected);
    sara.restart();
    EXPECT_EQ(sara.profile().coin, expected);
}

TEST_F(DailyRewardsJourney, TheVideoStreakPaysOnTheSeventhDay)
{
    Player &sara = addPlayer();
    for (int video = 1; video <= 7; ++video) {
        openCalendar(sara);
        EXPECT_EQ(sara.text("streakText"), QString("روز %1 از 7").arg(video));
        sara.tap("videoButton");
        sara.watchAdvert();
        if (video < 7) {
            sara.waitForToast("24 ساعت دیگه بیا");
        } else {
            // The seventh reward varies, so only its range of 15 to 30 can be checked.
            EXPECT_THAT(sara.collectReward(), testing::AllOf(testing::Ge(15), testing::Le(30)));
        }
        EXPECT_FALSE(sara.find("videoButton")->isEnabled());
        back(sara, menu::screens::calendar);
        // The gap after the third video is 47 hours, and the next pass must still read day 4: a
        // wait longer than a day does not by itself break the streak.
        nextDay(video == 3 ? 47h : 24h);
    }
    openCalendar(sara);
    EXPECT_EQ(sara.text("streakText"), "روز 1 از 7");
}

TEST_F(DailyRewardsJourney, MissionsArePaidOnceAndBeginAgainAfterADay)
{
    Player &sara = addPlayer([](core::DataKeeper &state) { state.TimeRewardcoin = wire::resetTime; });
    openMissions(sara);
    EXPECT_EQ(sara.state().dailyMission.Day, 1);
    EXPECT_TRUE(sara.text("dayTimer").startsWith("23:59"));
    back(sara, menu::screens::missions);

    // Day 1: of four tasks, three claims earn the day's plus. The notice claims one of them.
    const int coinsBefore = sara.profile().coin;
    report(sara, MissionId::FastBottleSpin, 3);
    sara.tap("toastrewradCanvas/claimButton");
    EXPECT_EQ(sara.collectReward(), 3);
    report(sara, MissionId::PartyBottleSpin, 6);
    // Closing the notice does not give up the reward, which is claimed from the missions screen
    // further down.
    sara.tap("toastrewradCanvas/closeButton");
    report(sara, MissionId::ScratchCard, 1);

    openMissions(sara);
    sara.shot("missions");
    EXPECT_FALSE(sara.sees("mission10/claimButton"));
    // Three tasks have been reported, but only the one claimed through the notice counts so far.
    // The day's button needs three claims, not three finished tasks.
    EXPECT_FALSE(sara.find("dayRewardButton")->isEnabled());
    sara.tap("mission11/claimButton");
    EXPECT_EQ(sara.collectReward(), 4);
    sara.tap("mission3/claimButton");
    EXPECT_EQ(sara.collectReward(), 3);
    EXPECT_FALSE(sara.sees("mission3/claimButton"));
    EXPECT_EQ(sara.text("dayProgress"), "3 از 3");
    // The day's reward goes to Plus and not to coins, which is why the coin sum below is only 3 +
    // 4 + 3 + 5 = 15.
    const int plusBefore = sara.services().server.Plus;
    sara.tap("dayRewardButton");
    EXPECT_EQ(sara.collectReward(), 20);
    EXPECT_EQ(sara.services().server.Plus, plusBefore + 20);

    openMissions(sara);
    EXPECT_FALSE(sara.find("dayRewardButton")->isEnabled());
    sara.tap("freeCoinButton");
    EXPECT_EQ(sara.collectReward(), 5);
    EXPECT_FALSE(sara.find("freeCoinButton")->isEnabled());
    back(sara, menu::screens::missions);
    EXPECT_EQ(sara.profile().coin, coinsBefore + 3 + 4 + 3 + 5);

    // A notice of the old day, claimed on the next, pays nothing.
    report(sara, MissionId::ChatMessage, 5);
    sara.waitFor("toastrewradCanvas/claimButton");
    nextDay(25h);
    sara.tap("toastrewradCanvas/claimButton");
    // A reward panel may take a moment to open, so its absence means something only after a wait.
    world.advance(3s);
    EXPECT_FALSE(sara.sees("panel_popupcoin/collectButton"));
    EXPECT_EQ(sara.profile().coin, coinsBefore + 15);

    openMissions(sara);
    EXPECT_EQ(sara.state().dailyMission.Day, 2);
    // The new day starts its own count, out of four claims this time, and nothing from the old
    // day's tasks is carried over.
    EXPECT_EQ(sara.text("dayProgress"), "0 از 4");
    EXPECT_TRUE(sara.text("dayTimer").startsWith("23:59"));
    EXPECT_FALSE(sara.find("dayRewardButton")->isEnabled());
    sara.tap("freeCoinButton");
    EXPECT_EQ(sara.collectReward(), 5);
    EXPECT_EQ(sara.profile().coin, coinsBefore + 20);
    sara.tap("missionTab1");
    sara.waitFor("scratchButton");
    sara.shot("missions-games");
}

} // namespace

} // namespace test

/*
 * Plays the game's shop, rewards, adverts, missions and countdowns from start to end against a
 * test server. Each test adds a player to the fixture's World, often with an arranged state, then
 * calls a port or taps buttons and reads the outcome from the profile, the screen, the save file
 * or the database. Start times are written relative to the server's clock, and advancing the world
 * carries a countdown to its end. Where a reward is shown first, the test collects it before it
 * checks the coins.
 */
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "core/ports/products.h"
#include "core/ports/rewards.h"
#include "core/ports/scores.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "support/items.h"
#include "support/world.h"

#include <QQuickItem>

using core::DataKeeper;
using core::RewardedKind;

namespace test {

namespace {

class RewardsJourney : public testing::Test
{
protected:
    static const core::Ports &ports(Player &player) { return player.services().ports; }

    // Takes the moment from the server's clock and not the machine's, in the wire's text form. A
    // span of zero gives the present.
    QString serverTimeAgo(std::chrono::seconds span)
    {
        return QString::fromStdString(wire::formatTime(world.server.clock().localTime() - span));
    }

    /// As when the chat hub has connected.
    void tellTheTime(Player &player)
    {
        // NowTime has to be set before the signal, since a listener may read it at once.
        player.services().clock.NowTime = serverTimeAgo(0s);
        emit player.menu().clockReady();
    }

    // The query names no player, so it suits a test in which a single player scores.
    wire::Json points(core::GameId game)
    {
        return world.server.db().value("SELECT score FROM scores WHERE game = ?", int(game));
    }

    World world;
};

/// All that a product can give.
QString belongings(const core::Profile &profile)
{
    // The four question flags count together, so a product that gave only some of them would show
    // no "packs".
    const bool packs =
        profile.Type2Questions && profile.Type3Questions && profile.Type4Questions && profile.CustomQuestions;
    // The order here is the order of the words in the expected rows. Flags count as 0 or 1.
    const std::pair<const char *, int> all[] = {
        {"coins", profile.coin},        {"messages", profile.CountMassage},
        {"noAds", profile.RemoveAds},   {"packs", packs},
        {"tier", profile.Donate},       {"booster", profile.TypeBooster},
        {"wheel", profile.TypeSpinner}, {"vip", profile.TypeVip},
        {"stickers", profile.Sticker},  {"starter", profile.purchase155coin}};
    QStringList words;
    for (const auto &[name, amount] : all) {
        // Zero is left out, so a profile that was given nothing yields an empty string.
        if (amount != 0)
            words << QString("%1=%2").arg(name).arg(amount);
    }
    return words.join(' ');
}

} // namespace

TEST_F(RewardsJourney, EveryProductGrantsItsRow)
{
    // A row's place is the product's index, so a row added or dropped in the middle shifts all
    // that follow.
    QStringList rows{"coins=155 starter=1",
                     "coins=255",
                     "coins=455",
                     "coins=655",
                     "coins=1000 messages=400 booster=8",
                     "noAds=1",
                     "messages=500 tier=1",
                     "messages=1000 tier=2",
                     "noAds=1 packs=1 tier=3",
                     "coins=225 messages=500",
                     "coins=425 messages=700",
                     "coins=625 messages=1000 tier=2",
                     "coins=725 messages=1500 tier=3"};
    const int dayCoins[] = {100, 150, 200, 300, 350, 400, 500, 150, 350, 500, 600, 750, 900, 1000};
    const int dayMessages[] = {50, 100, 150, 250, 350, 450, 600, 155, 300, 500, 550, 650, 750, 1000};
    // The 14 days take indices 13 to 26: day 0 adds "coins=100 messages=50" at 13, and day 13 adds
    // "coins=1000 messages=1000" at 26.
    for (int day = 0; day < 14; ++day)
        rows << QString("coins=%1 messages=%2").arg(dayCoins[day]).arg(dayMessages[day]);
    rows += {"stickers=1",
             "coins=1000 messages=400 booster=8",
             "coins=655",
             "coins=455",
             "vip=1",
             "vip=2",
             "vip=3",
             "coins=650 messages=200 booster=4",
             "coins=500 messages=100 booster=2",
             "booster=2",
             "booster=4",
             "booster=8",
             "wheel=1",
             "wheel=2"};
    // 13 rows, 14 days and 14 more rows make 41, so the last product is 40. A miscount stops the
    // test here, before it could blame the products.
    ASSERT_EQ(rows.size(), 41);

    Player &sara = world.addPlayer("سارا");
    // Token and id are kept so that the profile still belongs to the same account.
    const core::Profile empty{
        .hasData = true, .Token = sara.profile().Token, .profileId = sara.id(), .Level = 9};
    QSet<QString> names;
    // Goes one step past both ends. For -1 and 41, value() yields an empty string, so a purchase
    // there must give nothing.
    for (int index = -1; index <= rows.size(); ++index) {
        sara.profile() = empty;
        // The empty profile goes to disk first. A purchase that did not save itself would then
        // read back as empty, and not as the grant of the product before it.
        sara.services().save.Save();
        ports(sara).products->ProductPurchase(index);
        // Reads the file anew, because the live profile would show a grant even if it had not been
        // saved.
        const core::SaveSystem file(sara.options.dataDirectory, world.settings);
        EXPECT_EQ(belongings(file.profile), rows.value(index)) << "product " << index;
        names << ports(sara).products->product(index).name;
    }
    // 43 indices were asked for and 42 names are expected: 41 different ones, and one shared by
    // the two indices outside the range.
    EXPECT_EQ(names.size(), rows.size() + 1);
    EXPECT_TRUE(sara.state().shop.PurchareDaily[0]);
}

// Uses three rows of the product table: 0 for coins under a doubling offer, 37 and 36 for a
// stronger and a weaker booster, and 31 for the player's own VIP after 32 was given away.
TEST_F(RewardsJourney, AProductIsDoubledRefusedOrGivenAway)
{
    Player &sara = world.addPlayer("سارا", [&](DataKeeper &state) {
        state.Profile.Type_off_package = menu::Progression::doublingOffer;
        state.Profile.XP = 124;
        state.TimeRewardSpinner = serverTimeAgo(1h);
    });
    tellTheTime(sara);
    core::Products &products = *ports(sara).products;
    products.ProductPurchase(0);
    EXPECT_TRUE(sara.profile().purchase155coin);
    // The offer began only an hour ago, so it is the purchase that ends it and not the time.
    EXPECT_FALSE(sara.menu().progression.doubleOffer()->isRunning());
    EXPECT_EQ(sara.text("panelmask/scoreText"), "60");
    world.advance(500ms);
    EXPECT_FALSE(onScreen(sara.waitFor("panelmask/scoreBadge"))
                     .intersects(onScreen(sara.waitFor("panel_popupcoin/collectButton"))))
        << "The points hide the way to take the reward";
    sara.shot("rewards-coins");
    // Product 0 gives 155 coins, and the offer makes them 2 * 155 = 310.
    EXPECT_EQ(sara.collectReward(), 310);
    sara.waitForText("فتح شد!");
    sara.shot("rewards-level-up");
    EXPECT_EQ(sara.profile().Level, 6);

    // The order matters: 37 grants booster 4, so the booster 2 of product 36 is the weaker one and
    // is refused. The countdown then still shows the four hours of the first.
    products.ProductPurchase(37);
    products.ProductPurchase(36);
    sara.waitForToast("شتاب دهنده همسطح یا قویتر فعال دارید");
    EXPECT_EQ(sara.menu().progression.booster()->text(), "03:59:59");
    EXPECT_EQ(sara.profile().XP, 8);
    // The score reaches the database some time after the purchase, so it is waited for: the 60
    // shown on the panel and 128 more, 188 in all.
    world.waitFor([&] { return points(core::GameId::Cash) == 60 + 128; });

    int giftKind = 0;
    // A gift hands its kind to the callback and leaves the buyer without VIP.
    products.giftVip(32, [&](int kind) { giftKind = kind; });
    EXPECT_EQ(giftKind, 9);
    EXPECT_FALSE(sara.services().clock.isVip());
    products.ProductPurchase(31);
    EXPECT_GE(sara.services().clock.daysLeftVip(), 28);
}

TEST_F(RewardsJourney, PlusOutlivesAKillAndRestartsOfBothPrograms)
{
    Player &sara = world.addPlayer("سارا");
    ports(sara).rewards->grantPlus(25);
    ports(sara).rewards->grantCoins(3);
    sara.tap("collectButton");
    sara.shot("rewards-plus-flying");
    EXPECT_EQ(sara.collectReward(), 3);
    EXPECT_EQ(sara.profile().coin, 503);

    // With the server down, the next 10 Plus cannot be credited there and must wait in the game's
    // own save.
    world.server.stop();
    // Set without a save of its own, so it survives the kill only if the profile is written along
    // with the grant.
    sara.profile().Emailcoin = true;
    ports(sara).rewards->grantPlus(10);
    // This second is all that the game gets to put the grant on disk, as a kill leaves no time for
    // an orderly end.
    world.advance(1s);
    sara.kill();
    world.server.start();
    sara.launch();
    sara.waitForHome();
    EXPECT_TRUE(sara.profile().Emailcoin);
    // The 25 from before and the 10 granted while the server was away.
    EXPECT_EQ(sara.services().server.Plus, 35);

    // Starting once more must not credit the waiting 10 again, which would make 45.
    sara.restart();
    EXPECT_EQ(sara.services().server.Plus, 35);
}

TEST_F(RewardsJourney, EachRewardedKindPaysOnceAndNotWhenClosedEarly)
{
    Player &sara = world.addPlayer("سارا");
    QList<int> paid;
    const auto ask = [&](int kind) {
        // The kind is captured by value because the callback runs after this lambda has returned.
        ports(sara).adverts->ShowRewardedAd(RewardedKind(kind), [&paid, kind] { paid << kind; });
    };
    ask(1);
    world.advance(4s);
    sara.shot("adverts-rewarded");
    sara.tap("fullScreenAdvert/closeButton");
    // Leaves time for a late callback, so that an empty list means no payment and not merely none
    // yet.
    world.advance(10s);
    EXPECT_TRUE(paid.isEmpty());

    for (int kind = 1; kind <= 8; ++kind) {
        ask(kind);
        sara.watchAdvert();
    }
    // Comparing the whole list also catches a kind paid twice, and a late 1 from the advert closed
    // early.
    EXPECT_EQ(paid, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RewardsJourney, AMatchCarriesABannerAnInterstitialAndANativeCard)
{
    Player &sara = world.addPlayer("سارا", [](DataKeeper &state) {
        // Adverts are switched on explicitly, as a profile with RemoveAds set would leave nothing
        // to check.
        state.Profile.RemoveAds = false;
        state.CustomPlayers = {{"سارا", 0, 3}, {"امیر", 1, 5}};
    });
    sara.menu().OpenChooseQuestionCanvas();
    sara.tap("pack2");
    sara.tap("playButton");
    sara.tap("bannerButton");
    sara.shot("adverts-banner");
    // The order follows the match from spin to end, and ending it brings the interstitial that is
    // watched next.
    for (const char *button : {"uiSpinButton", "dareButton", "okButton", "uiEndMatchButton"})
        sara.tap(button);
    sara.watchAdvert();
    EXPECT_FALSE(sara.sees("bannerAdvert"));
    sara.tap("nativeAdvert/ctaButton");
    sara.shot("adverts-native");
    // One page for the banner and one for the native card. Watching the interstitial opens none.
    EXPECT_EQ(world.browser.opened.size(), 2);
}

TEST_F(RewardsJourney, HouseAdvertsComeWithTheirOwnPicturesUntilOpened)
{
    world.offerHouseAdverts(true);
    Player &sara = world.addPlayer("سارا");
    QList<menu::Ads> &adverts = sara.menu().houseAdverts.AdsList;
    ASSERT_EQ(adverts.size(), 3);
    // A copy, because showOnly overwrites the live list that adverts refers to.
    const QList<menu::Ads> offered = adverts;
    const auto showOnly = [&](const menu::Ads &advert) {
        adverts = {advert};
        // A single request need not bring up the house advert, so it is repeated until the stage
        // shows it. The limit of 100 keeps a failure from looping forever.
        for (int tries = 0; tries < 100 && !sara.services().stage.isShown("houseAdvert"); ++tries)
            ports(sara).adverts->ShowInterstitialAd();
        world.advance(500ms);
    };
    const auto hasBanner = [&] { return sara.waitFor("houseAdvert/banner").property("loaded").toBool(); };

    showOnly(adverts.first());
    EXPECT_TRUE(hasBanner());
    sara.shot("adverts-house");
    sara.tap("myket");
    EXPECT_EQ(world.browser.opened, QList{QUrl(adverts.first().myket)});
    sara.tap("houseAdvert/closeButton");

    // The picture cannot be loaded and the store entry is no web address, yet the advert still
    // appears and can be closed.
    showOnly({.id = "bare",
              .title = "بی‌عکس",
              .myket = "12345",
              .banner = world.server.url() + "none.png"});
    EXPECT_FALSE(hasBanner());
    EXPECT_FALSE(sara.sees("myket"));
    sara.tap("houseAdvert/closeButton");

    // A link that the game refuses to open is told, and leaves the advert to show again.
    menu::Ads refused = offered[1];
    refused.myket = "file:///etc/passwd";
    showOnly(refused);
    sara.tap("myket");
    sara.waitForToast(core::messages::linkRefused);
    // Still only the page from the first advert.
    EXPECT_EQ(world.browser.opened.size(), 1);

    // Three were offered and one was opened, so two come back, the refused one among them.
    sara.restart();
    EXPECT_EQ(sara.menu().houseAdverts.AdsList.size(), 2);
}

TEST_F(RewardsJourney, AMetMissionIsAnnouncedAndPaidOnce)
{
    Player &sara = world.addPlayer("سارا", [&](DataKeeper &state) {
        state.dailyMission = {.Timer = serverTimeAgo(1h), .Day = 2, .task = {{13}}};
        state.Profile.TypeBooster = 2;
        state.TimeBooster = serverTimeAgo(0s);
    });
    ports(sara).missions->saveMission(core::MissionId::AxeScore, 45);
    sara.waitForText("ماموریت تبر جرعت تموم شد، خیلی شاخی!");
    sara.shot("rewards-mission-toast");
    // Meets the same mission again before the claim, which must not earn a second reward.
    ports(sara).missions->saveMission(core::MissionId::AxeScore, 45);
    sara.tap("claimButton");
    EXPECT_EQ(sara.collectReward(), 12);
    // Read from disk while the game still runs, so the claim must have been saved at once.
    EXPECT_TRUE(core::SaveSystem(sara.options.dataDirectory, world.settings)
                    .gameData.dailyMission.task[0]
                    .RewradSubmit);

    sara.tap("claimButton");
    sara.waitUntilGone("toastrewradCanvas");
    // 500 + 12, although the mission was reported twice and the claim button tapped twice.
    EXPECT_EQ(sara.profile().coin, 512);
    EXPECT_EQ(sara.profile().XP, 2);
}

TEST_F(RewardsJourney, CountdownsAndFlagsFollowTheServer)
{
    Player &sara = world.addPlayer("سارا", [&](DataKeeper &state) {
        state.Profile.TypeBooster = 2;
        state.Profile.Type_off_package = menu::Progression::doublingOffer;
        state.Profile.TypeVip = 1;
        // Each of these three has ten minutes left: 110 minutes of two hours, 350 of six and 710
        // of twelve. The VIP of 40 days ago has already run out.
        state.TimeBooster = serverTimeAgo(110min);
        state.TimeRewardSpinner = serverTimeAgo(350min);
        state.TimeSpinner = serverTimeAgo(710min);
        state.TimeVip = serverTimeAgo(24h * 40);
    });
    core::Profile &profile = sara.profile();
    profile.Donate = 2;
    profile.Sticker = true;
    // Inserted while the profile holds 2 and true. The profile is then lowered, so finding those
    // values later shows that they came back from outside it.
    sara.menu().entitlements.InsetHami();
    sara.menu().entitlements.InsertSticker();
    profile.Donate = 1;
    profile.Sticker = false;
    tellTheTime(sara);

    menu::Progression &progression = sara.menu().progression;
    // Only hours and minutes are compared, as the seconds are already running.
    for (const core::Countdown *countdown :
         {progression.wheel(), progression.booster(), progression.doubleOffer()})
        EXPECT_EQ(countdown->text().left(5), "00:09");
    EXPECT_FALSE(progression.isSpin());
    EXPECT_EQ(profile.TypeVip, 0);

    // Takes all three countdowns to their end: the wheel may be spun, and the booster and the
    // offer are cleared.
    world.advance(10min);
    EXPECT_TRUE(progression.isSpin());
    EXPECT_EQ(profile.TypeBooster + profile.Type_off_package, 0);
    EXPECT_EQ(profile.Donate, 2);
    EXPECT_TRUE(profile.Sticker && profile.RemoveAds);

    // Changed in the database alone, so the game can learn of it only by asking.
    world.server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", sara.id());
    EXPECT_TRUE(resultOf(sara.menu().admins.CheckAdmin()));
    EXPECT_TRUE(sara.menu().admins.contains(sara.id()));
}

} // namespace test

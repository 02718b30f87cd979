#include "core/clock/serverclock.h"
#include "menu/screenids.h"
#include "minigames/screenids.h"
#include "platform/device/preferences.h"
#include "platform/stage/stage.h"
#include "server/extrainfo/extrainfo.h"
#include "support/world.h"
#include "tournaments/screenids.h"

#include <QQuickItem>

#include <limits>

namespace test {

namespace {

// Counters are 32-bit; each screen shows the largest that its rules allow. A label that cuts a number short
// fails the journey by itself, so these walks look for that on every screen they pass.
constexpr int most = std::numeric_limits<int>::max();

class LargeValuesJourney : public testing::Test
{
protected:
    Player &addRichPlayer()
    {
        Player &player = world.addPlayer("محمدامین‌رضایی۱", [](core::DataKeeper &state) {
            state.Profile.coin = most;
            state.Profile.CountMassage = most;
        });
        world.server.db().run("UPDATE profiles SET plus = ? WHERE id = ?", most, player.id());
        player.restart();
        return player;
    }

    World world;
};

TEST_F(LargeValuesJourney, HomeStoreAndConverterShowTheLargestBalances)
{
    Player &sara = addRichPlayer();
    EXPECT_EQ(sara.text("coinsPill"), "سکه");
    sara.shot("large-home");

    sara.tap("coinsPill");
    sara.waitFor("storeTab0");
    sara.shot("large-store");
    sara.tap("backButton");
    sara.waitForHome();

    sara.tap("messagesPill");
    const QPoint slider = sara.reach("slider");
    sara.drag(slider, {0, slider.y()});
    EXPECT_EQ(sara.text("Count_chat/value"), "2,147,483,647");
    sara.shot("large-converter");
    sara.tap("closeButton");
    sara.waitForHome();

    sara.tap("plusPill");
    world.advance(3s);
    sara.shot("large-plus-shop");
}

TEST_F(LargeValuesJourney, TheShooterShowsPricesPastThirtyTwoBits)
{
    Player &sara = addRichPlayer();
    platform::Preferences &preferences = sara.services().preferences;
    preferences.setNumber("QUENLOFT_COINS", most);
    preferences.setNumber("BESTSCORE", most);
    // The next steps cost 5 × 2^28 and 5 × 2^29.
    preferences.setNumber("SS_LEVEL_KEY", 29);
    preferences.setNumber("BP_LEVEL_KEY", 30);
    for (const char *weapon : {"MISSILE", "BOMB", "LASER"})
        preferences.setNumber(weapon, most);

    sara.tap("shooterButton");
    sara.waitFor("playButton");
    sara.shot("large-shooter-title");
    sara.tap("upgradeButton");
    EXPECT_EQ(sara.text("shootingSpeed/buyButton"), "1,342,177,280");
    EXPECT_EQ(sara.text("bulletPower/buyButton"), "2,684,354,560");
    sara.shot("large-shooter-upgrade");
}

TEST_F(LargeValuesJourney, EveryScreenWithABalanceOrAScoreShowsTheLargest)
{
    Player &sara = addRichPlayer();
    server::Database &db = world.server.db();
    const std::string today = wire::formatDate(world.server.clock().localTime());
    for (int game = 1; game <= 6; ++game)
        db.run("INSERT INTO scores (game, day, owner_id, score) VALUES (?1, ?2, ?3, ?4), (?1, ?5, ?3, ?4)",
               game, today, sara.id(), most, wire::allTimeDate);
    server::writeExtraInfo(db, sara.id(), "inventory", wire::dump({{"bo8", most}}));
    sara.services().preferences.setNumber("QUENLOFT_COINS", most);

    using namespace menu;
    const std::pair<const char *, QStringList> ways[]{
        {"profileButton", {screens::ownProfile}},
        {"friendsTab", {screens::friends}},
        {"clansButton allClansButton", {screens::clans}},
        {"startButton", {screens::packChoice}},
        {"chatButton publicRoomsButton", {screens::publicRooms}},
        {"vipButton", {screens::vip}},
        {"calendarButton", {screens::calendar}},
        {"missionsButton", {screens::missions}},
        {"tournamentButton", {screens::tournament}},
        {"axeButton", {screens::axeGame}},
        {"rpsButton", {screens::rockPaperScissors}},
        {"cashButton", {screens::cash}},
        {"supporterButton", {screens::supporter}},
        {"boardsTab board2", {screens::leaderboards}},
        {"boardsTab board4", {screens::leaderboards}},
        {"boardsTab board5", {screens::leaderboards}},
        {"boardsTab board6", {screens::leaderboards}},
        {"tournamentButton inventoryButton", {screens::tournament, tournaments::screens::inventory}},
        {"shooterButton characterButton", {screens::ballShooter, minigames::screens::shooterCharacters}},
    };
    platform::Stage &stage = sara.services().stage;
    for (const auto &[taps, opened] : ways) {
        for (const QString &control : QString(taps).split(' '))
            sara.tap(control);
        world.advance(2s);
        sara.shot("large-" + QString(taps).split(' ').last());
        for (const QString &screen : opened)
            stage.hide(screen);
        stage.show(screens::home);
        sara.waitForHome();
    }

    // A VIP sells the whole stock of a bottle at once.
    sara.services().clock.setDaysLeftVip(30);
    sara.tap("tournamentButton");
    sara.tap("inventoryButton");
    sara.tap("bottle8/sellButton");
    EXPECT_EQ(sara.text("txt_count_bot/value"), "2,147,483,647");
    sara.shot("large-sale");
    const QPoint slider = sara.reach("slider");
    sara.drag(slider, {0, slider.y()});
    EXPECT_EQ(sara.text("txt_count_coin/value"), "214,748,364");
    sara.shot("large-sale-all");
}

} // namespace

} // namespace test

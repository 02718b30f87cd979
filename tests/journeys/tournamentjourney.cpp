/*
 * Plays the bottle-merging tournament, the bottle inventory and the leaderboards through a
 * player's screens, and compares them with what the server's database holds. The fixture first
 * sets the server's clock to a fixed hour, since the tournament belongs to a calendar day. Levels
 * are really played: the helpers read the tiles on screen into a TileBoard, choose a move from it
 * and press the key, over and over until the level ends. Inventories and rivals are written
 * straight into the database, so a test that needs them must do so before it opens the screen that
 * shows them.
 */
#include "core/clock/serverclock.h"
#include "core/inventory/bottleinventory.h"
#include "core/notices/messages.h"
#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "menu/screenids.h"
#include "server/extrainfo/extrainfo.h"
#include "support/boardbot.h"
#include "support/missions.h"
#include "support/world.h"

#include <QQuickItem>

using tournaments::Direction;

namespace test {

namespace {

class TournamentJourney : public testing::Test
{
protected:
    /// Tests begin at ten in the morning of the 7th, whenever they run.
    static constexpr int day = 7;

    // Moves the server's clock forward to the 7th of the following month, so the step is never
    // negative. From 20 March at 15:00 it goes to 7 April at 10:00, which is 17 days and 19 hours.
    // Being on the 7th also keeps yesterday within the same month.
    TournamentJourney()
    {
        using namespace std::chrono;
        const wire::Time now = world.server.clock().localTime();
        const year_month_day today(floor<days>(now));
        const local_days start((today.year() / today.month() + months(1)) / day);
        world.server.clock().advance(start + 10h - now);
    }

    Player &addPlayer(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        world.waitFor([&] { return !player.services().clock.NowTime.isEmpty(); }, "the server's time");
        return player;
    }

    // The plan is dated by the server's clock, which the constructor has moved weeks ahead. A date
    // taken from the machine's own clock could make the plan look expired.
    void makeVip(core::DataKeeper &state)
    {
        state.Profile.TypeVip = 1;
        state.TimeVip = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
    }

    static void openTournament(Player &player)
    {
        player.tap("tournamentButton");
        player.waitFor("txtTimer");
    }

    static void startLevel(Player &player)
    {
        player.tap("startGame");
        player.reach("panel2048/scoreText");
    }

    // Rebuilds the board's logic from the items on screen, so moves are chosen from what the
    // player sees and not from the game's internal state. Other children of the board are passed
    // over by name.
    static tournaments::TileBoard boardSeenBy(Player &player)
    {
        tournaments::TileBoard board;
        for (const QQuickItem *item : player.waitFor("board").childItems()) {
            if (item->objectName().startsWith("tile"))
                board.Spawn(item->property("cell").toInt(), item->property("bottleId").toInt());
        }
        return board;
    }

    // The keys are listed in the order of Direction's values: up, left, down, right. The enum
    // value is the index, so a change in that order would press the wrong keys.
    void pressArrow(Player &player, Direction direction)
    {
        player.press(std::array{Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right}[int(direction)]);
        world.advance(20ms);
    }

    /// Merges as little as possible, which soon jams the board.
    void playBadly(Player &player)
    {
        while (!player.sees("gameOver")) {
            // The map is sorted by the number of merges, so its first entry is the move that
            // merges least. When two directions tie, the later one replaces the earlier.
            std::map<int, Direction> byMerges;
            for (const auto direction : {Direction::Up, Direction::Left, Direction::Down, Direction::Right}) {
                int merges = 0;
                // Each trial runs on a board read afresh, so one direction's move cannot spoil the
                // next trial. Directions that move nothing are left out, as pressing them would
                // not use up a move.
                if (boardSeenBy(player).Move(direction, [&](const auto &) { ++merges; }))
                    byMerges[merges] = direction;
            }
            const QString moves = player.text("movementText/value");
            pressArrow(player, byMerges.begin()->second);
            // The counter must change with each key press; otherwise the loop would go on pressing
            // the same key without ever reaching the end of the game.
            ASSERT_NE(player.text("movementText/value"), moves);
        }
    }

    // Reads the server's copy and not the player's, so it shows what was really stored. A player
    // with no entry yet counts as having an empty inventory.
    wire::Json inventoryOf(Player &player)
    {
        return *wire::parse(
            server::readExtraInfo(world.server.db(), player.id(), "inventory").value_or("{}"));
    }

    // The text is stored without being parsed, which lets a test plant an inventory that cannot be
    // read.
    void stock(Player &player, const char *json)
    {
        server::writeExtraInfo(world.server.db(), player.id(), "inventory", json);
    }

    /// Eleven rivals on every board, the best with 11,000 points, each with a clan.
    void addRivals()
    {
        server::Database &db = world.server.db();
        const std::string today = wire::formatDate(world.server.clock().localTime());
        int points = 11'000;
        for (const std::string name : {"محمدامین رضایی", "نگار", "Amir_77", "مهسا", "رضا", "آیدا", "پارسا",
                                       "هستی", "کیان", "یلدا", "بردیا"}) {
            // Points fall by 1,000 a rival, from 11,000 to 1,000, and the avatar and level follow
            // them from 11 down to 1.
            const int id =
                db.insert("INSERT INTO profiles (name, invite_code, avatar, level) VALUES (?1, ?1, ?2, ?2)",
                          name, points / 1000);
            const int clan =
                db.insert("INSERT INTO clans (owner_id, room_name, name, picture) VALUES (?, ?, ?, ?)", id,
                          "GameRoom_" + name, "تیم " + name, id % 6);
            // Game 5 is scored by clan, the other games by player. Each clan also gets 5 points
            // for yesterday, so a daily board and a longer one show different totals: 11,000 and
            // 11,005 for the best.
            db.run("INSERT INTO scores VALUES (1, ?1, ?2, ?3), (2, ?1, ?2, ?3), (3, ?5, ?2, ?3), (4, ?1, ?2, "
                   "?3), "
                   "(5, ?1, ?4, ?3), (5, date(?1, '-1 day'), ?4, 5)",
                   today, id, points, clan, wire::allTimeDate);
            server::writeExtraInfo(db, id, "inventory", wire::dump({{"bo8", points / 100}}));
            // Each rival likes the rivals added before it, so the first one ends with ten likes
            // and the last with none.
            db.run("INSERT INTO likes (liker_id, liked_id) SELECT ?1, id FROM profiles WHERE id BETWEEN 3 "
                   "AND ?1 - 1",
                   id);
            points -= 1000;
        }
    }

    World world;
};

TEST_F(TournamentJourney, AWonLevelReachesTheBoardAndTheInventory)
{
    // The saved tournament is yesterday's, finished and rewarded. It has to be dropped for today,
    // which is why winning one level below leads to level 1 and not 7.
    Player &sara = addPlayer([&](core::DataKeeper &state) {
        state.tournoment = {.Day = day - 1, .RewradSubmit = true, .Level = 6, .CountPlay = 100};
        state.Profile.TypeBooster = 24;
        state.TimeBooster = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
    });
    stock(sara, R"({"bo8":2,"bo15":1})");
    startMissionDay(sara, 2);
    openTournament(sara);
    sara.tap("endgamebtn");
    sara.shot("tournament-path");
    startLevel(sara);
    EXPECT_EQ(sara.text("movementText/value"), "332");

    const QPoint centre = sara.reach("board");
    // The strokes follow the same order as Direction, since its value picks one. The first move is
    // dragged to cover touch input; the rest use the keyboard.
    const std::array<QPoint, 4> strokes{{{0, -60}, {-60, 0}, {0, 60}, {60, 0}}};
    sara.drag(centre, centre + strokes[int(botSwipe(boardSeenBy(sara)))]);
    EXPECT_EQ(sara.text("movementText/value"), "331");
    for (int move = 0; !sara.sees("Submitscore"); ++move) {
        // The drag has used one of the 332 moves, so 331 remain. This check ends the test if they
        // run out or the board jams before the level is won.
        ASSERT_TRUE(move < 331 && !sara.sees("gameOver"));
        pressArrow(sara, botSwipe(boardSeenBy(sara)));
        if (move == 150)
            sara.shot("tournament-level");
    }
    sara.shot("tournament-level-won");
    // A won level offers no way back, so the player leaves it by submitting the score.
    EXPECT_FALSE(sara.sees("panel2048/backButton"));
    const int score = sara.text("scoreText/value").remove(',').toInt();

    sara.tap("Submitscore");
    world.waitFor([&] { return sara.profile().InventorySubmit == 1; });
    EXPECT_EQ(sara.state().tournoment.Level, 1);
    // The level adds to the stock of 2 and does not replace it. The number of bo8 won can vary, so
    // only a minimum is checked, while the untouched bo15 must stay at 1.
    EXPECT_GE(inventoryOf(sara)["bo8"], 4);
    EXPECT_EQ(inventoryOf(sara)["bo9"], 1);
    EXPECT_EQ(inventoryOf(sara)["bo15"], 1);
    // The active booster doubles the score shown in the level, both for the mission and for the
    // leaderboard row.
    EXPECT_EQ(missionProgress(sara, core::MissionId::TournamentScore), 2 * score);

    sara.waitUntilGone("panel2048");
    sara.tap("leaderboardButton");
    EXPECT_EQ(sara.text("rank1/name"), "سارا");
    EXPECT_EQ(sara.text("RowMe/score").remove(',').toInt(), 2 * score);
    sara.shot("leaderboard-alone");
}

TEST_F(TournamentJourney, ALostLevelCostsTheEntryFee)
{
    // 20 coins pay the entry fee of 15 once and leave 5, too few for a second try.
    Player &sara = addPlayer([](core::DataKeeper &state) {
        state.tournoment = {.Day = day, .Level = 4};
        state.Profile.coin = 20;
    });
    openTournament(sara);
    sara.shot("tournament-path-late");
    startLevel(sara);
    playBadly(sara);
    EXPECT_EQ(sara.text("resultTextGameover"), "باختی!");
    EXPECT_FALSE(sara.sees("Submitscore"));
    sara.shot("tournament-lost");

    sara.tap("panel2048/backButton");
    sara.waitUntilGone("panel2048");
    // Leaving a lost level does not clear the loss: the same level opens locked and asks for the
    // fee.
    startLevel(sara);
    EXPECT_EQ(sara.text("resultTextGameover"), "برای بازی دوباره ورودی بده");
    sara.shot("tournament-locked");
    sara.tap("BtntryAgainCoin");
    EXPECT_EQ(sara.profile().coin, 5);
    EXPECT_EQ(sara.state().tournoment.CountPlay, 0);

    playBadly(sara);
    sara.tap("BtntryAgainCoin");
    sara.waitForToast("سکه کافی نداری");
    // CountPlay is 100 while a lost level waits for its fee and goes back to 0 once that is paid.
    // Level stays at 4 throughout, so losing costs coins but no progress.
    EXPECT_EQ(sara.state().tournoment.CountPlay, 100);
    EXPECT_EQ(sara.state().tournoment.Level, 4);
}

TEST_F(TournamentJourney, AVipClaimsTheTripledPrizeOnce)
{
    Player &sara = addPlayer([&](core::DataKeeper &state) {
        makeVip(state);
        state.tournoment = {.Day = day, .Level = 5};
    });
    openTournament(sara);
    // With all five levels done, the start button leads to the prize and not to another level.
    sara.tap("startGame");
    EXPECT_EQ(sara.text("PlusText"), "25");
    sara.shot("tournament-prize");
    sara.tap("claimButton");
    // The panel names the plain prize of 25, and a VIP receives three times that, 75.
    world.waitFor([&] { return sara.services().server.Plus == 75; });
    sara.waitUntilGone(menu::screens::tournament);

    sara.restart();
    world.waitFor([&] { return sara.services().ports.chatHub->isSocketOpened(); });
    openTournament(sara);
    // The wait gives a late button time to appear; checked at once, its absence would prove
    // little.
    world.advance(2s);
    EXPECT_FALSE(sara.sees("claimButton") || sara.sees("startGame"));
    sara.shot("tournament-done");
}

TEST_F(TournamentJourney, ClosesAtMidnightAndWithoutTheServer)
{
    // Ten o'clock plus 14 hours less 30 seconds is 23:59:30, so midnight comes while the level is
    // being played. The clock moves before the player joins, so the first time received is already
    // the late one.
    world.server.clock().advance(14h - 30s);
    Player &sara = addPlayer();
    openTournament(sara);
    startLevel(sara);
    sara.waitForToast("پایان تورنومنت");
    sara.waitUntilGone("panel2048");
    sara.waitUntilGone(menu::screens::tournament);

    world.server.stop();
    sara.tap("tournamentButton");
    sara.waitForToast(core::messages::waitForConnection);
    sara.waitUntilGone(menu::screens::tournament);
    // With no server to tell the new date, the saved tournament must keep its old day.
    EXPECT_EQ(sara.state().tournoment.Day, day);
}

TEST_F(TournamentJourney, OnlyAVipSellsBottles)
{
    Player &sara = addPlayer([&](core::DataKeeper &state) { makeVip(state); });
    stock(sara, R"({"bo8":1250,"bo9":23,"bo10":9,"bo11":4,"bo12":2,"bo16":5})");
    openTournament(sara);
    sara.tap("inventoryButton");
    // The total over all kinds: 1250 + 23 + 9 + 4 + 2 + 5 = 1,293.
    sara.waitForText("1,293");
    sara.shot("inventory");

    sara.tap("bottle9/sellButton");
    sara.tap("receiveButton");
    sara.waitForToast("هنوز موجودی کافی نداری!");
    const QPoint slider = sara.reach("slider");
    // Dragging to the left edge chooses 20 of the 23 bottles. The 3 shown is what remains, the
    // same number the database holds after the sale.
    sara.drag(slider, {0, slider.y()});
    EXPECT_EQ(sara.text("txt_count_bot/value"), "3");
    sara.shot("inventory-sale");

    // The plan ends while the sale is already open, so the right to sell has to be checked again
    // on receipt. The offers screen appears and the stock stays at 23.
    sara.services().clock.setDaysLeftVip(0);
    sara.tap("receiveButton");
    sara.tap(QString(menu::screens::offers) + "/closeButton");
    sara.waitUntilGone(menu::screens::offers);
    EXPECT_EQ(inventoryOf(sara)["bo9"], 23);

    sara.services().clock.setDaysLeftVip(5);
    sara.tap("receiveButton");
    world.waitFor([&] { return sara.profile().coin == 504; });
    EXPECT_EQ(inventoryOf(sara)["bo9"], 3);
}

TEST_F(TournamentJourney, InventoryChangesRunInTurnAndNeverOverwriteWhatWasNotRead)
{
    Player &sara = addPlayer([](core::DataKeeper &state) { state.Profile.InventorySubmit = 1; });
    core::BottleInventory inventory(sara.services());
    core::BottleCounts won;
    won[8] = 3;

    stock(sara, "unreadable");
    EXPECT_FALSE(resultOf(inventory.add(won)));

    stock(sara, R"({"bo8":2})");
    // These calls are started without waiting for one another, so they must queue. The count goes
    // 2 + 3 = 5, then 5 - 4 = 1; taking 2 is refused, and the last add gives 4. Run out of turn,
    // they would end on another number or refuse the wrong call.
    inventory.add(won);
    inventory.Getinventory();
    inventory.take(8, 4);
    const auto tooMany = inventory.take(8, 2);
    EXPECT_TRUE(resultOf(inventory.add(won)));
    EXPECT_FALSE(resultOf(tooMany));
    EXPECT_EQ(inventoryOf(sara)["bo8"], 4);
}

TEST_F(TournamentJourney, TheBoardsShowPodiumRowsAndOwnRank)
{
    Player &sara = addPlayer();
    addRivals();
    server::Database &db = world.server.db();
    // 7,500 points fall between the fourth rival's 8,000 and the fifth's 7,000, and 75 bottles
    // between their 80 and 70, so the player's rank is 5. Game 5 is left out, as its rows belong
    // to clans.
    db.run("INSERT INTO scores SELECT DISTINCT game, day, ?, 7500 FROM scores WHERE game < 5", sara.id());
    stock(sara, R"({"bo9":75})");
    // A name that another game left unfiltered, in full-width letters.
    db.run("UPDATE profiles SET name = ? WHERE name = ?", "\uff4a\uff45\uff4e\uff44\uff45\uff48",
           "محمدامین رضایی");

    sara.tap("boardsTab");
    sara.tap("board1");
    EXPECT_EQ(sara.text("rank1/score"), "10");
    // The name must come out masked, one star for each of its six letters, even though the
    // database holds it unmasked.
    EXPECT_EQ(sara.text("rank1/name"), "******");
    world.advance(1s);
    sara.shot("leaderboard-1");
    for (int board = 2; board <= 6; ++board) {
        sara.tap("board" + QString::number(board));
        EXPECT_EQ(sara.text("txt_RankMe"), "رتبه من : 5");
        EXPECT_EQ(sara.text("rank2/name"), "نگار");
        EXPECT_EQ(sara.text("rank4/name"), "مهسا");
        EXPECT_EQ(sara.sees("prize1"), board % 2 == 0);
        world.advance(1s);
        sara.shot("leaderboard-" + QString::number(board));
    }

    sara.tap("board7");
    EXPECT_EQ(sara.text("rank1/score"), "11,000");
    sara.tap("period1");
    EXPECT_EQ(sara.text("rank1/score"), "11,005");
    // The player has no clan among the scores, so there is no row of their own to show.
    EXPECT_FALSE(sara.sees("RowMe"));
    world.advance(1s);
    sara.shot("leaderboard-7");

    world.server.stop();
    // Changing the period asks the server again, so stopping it first brings up the retry button.
    // The same request must then succeed once the server is back.
    sara.tap("period2");
    sara.reach("retryButton");
    world.server.start();
    sara.tap("retryButton");
    sara.waitFor("rank1");
    sara.tap("btnhelp");
    sara.waitForText("روزانه، هفتگی یا ماهانه");
    sara.tap(QString(menu::screens::offers) + "/closeButton");
    sara.waitUntilGone(menu::screens::offers);

    sara.tap("board2");
    sara.tap("rank4");
    sara.waitFor("RequestFrensCanvas");
}

TEST_F(TournamentJourney, ABoardOpenedBeforeTheServersTimeIsKnownAsksTheHubForIt)
{
    Player &sara = addPlayer();
    addRivals();
    // Emptied only after addPlayer has waited for it, so the board is opened with no known date
    // and must obtain one before it can list anything.
    sara.services().clock.NowTime.clear();
    sara.tap("boardsTab");
    sara.tap("board7");
    sara.waitFor("rank1");
    EXPECT_FALSE(sara.sees("retryButton"));
}

TEST_F(TournamentJourney, OpeningABoardGetsYesterdaysWinnerPaid)
{
    Player &sara = addPlayer();
    server::Database &db = world.server.db();
    db.run("INSERT INTO scores VALUES (4, ?, ?, 40)",
           wire::formatDate(world.server.clock().localTime() - 24h), sara.id());

    sara.tap("boardsTab");
    // Opening the board repeatedly must not pay again: after 25 openings the stored plus is still
    // a single 200.
    for (int opening = 0; opening < 25; ++opening)
        sara.tap("board6");
    EXPECT_EQ(db.value("SELECT plus FROM profiles WHERE id = ?", sara.id()), 200);
}

} // namespace

} // namespace test

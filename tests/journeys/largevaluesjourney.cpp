#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/ports/rewards.h"
#include "menu/screenids.h"
#include "minigames/screenids.h"
#include "minigames/shooter/progress.h"
#include "minigames/shooter/uimanager.h"
#include "partygame/screenids.h"
#include "platform/device/preferences.h"
#include "platform/stage/stage.h"
#include "server/extrainfo/extrainfo.h"
#include "server/operator/commands.h"
#include "support/world.h"
#include "tournaments/axe/endlesscontroller.h"
#include "tournaments/level/levelpanel.h"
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
    /// At the top level, unless the walk needs one to gain.
    Player &addRichPlayer(bool atTopLevel = true)
    {
        Player &player =
            world.addPlayer("محمدامین‌رضایی۱", [atTopLevel](core::DataKeeper &state) {
                state.Profile.coin = most;
                state.Profile.CountMassage = most;
                state.Profile.bestScoreAxeGame = most;
                if (atTopLevel)
                    state.Profile.Level = most;
            });
        world.server.db().run("UPDATE profiles SET plus = ?1, level = ?2 WHERE id = ?3", most,
                              player.profile().Level, player.id());
        player.restart();
        return player;
    }

    /// Leaves a screen straight for home, on the way to the next.
    static void goHome(Player &player, const char *screen)
    {
        player.services().stage.hide(screen);
        player.services().stage.show(menu::screens::home);
        player.waitForHome();
    }

    template <typename Controller>
    static Controller &controllerOf(Player &player, const char *screen)
    {
        return *qobject_cast<Controller *>(player.waitFor(screen).property("controller").value<QObject *>());
    }

    /// Where the player sees it.
    static QRectF onScreen(Player &player, const QString &name)
    {
        QQuickItem &item = player.waitFor(name);
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    }

    /// Where the player sees a label's letters, which may be narrower or wider than the label.
    static QRectF lettersOf(Player &player, const QString &name)
    {
        QQuickItem &label = player.waitFor(name);
        const double width = label.property("contentWidth").toDouble();
        const int alignment = label.property("effectiveHorizontalAlignment").toInt();
        const double x = alignment == Qt::AlignHCenter ? (label.width() - width) / 2
                         : alignment == Qt::AlignRight ? label.width() - width
                                                       : 0;
        return label.mapRectToScene(QRectF(x, 0, width, label.height()));
    }

    /// Whether `inner` lies within `outer`, at least `margin` from each of its sides.
    static bool holds(const QRectF &outer, const QRectF &inner, double margin = 0)
    {
        return outer.adjusted(margin, margin, -margin, -margin).contains(inner);
    }

    World world;
};

TEST_F(LargeValuesJourney, HomeStoreAndConverterShowTheLargestBalances)
{
    Player &sara = addRichPlayer();
    EXPECT_EQ(sara.text("coinsPill"), "سکه");
    EXPECT_EQ(sara.text("profileButton/levelBadge"), "2,147,483,647");
    sara.shot("large-home");

    sara.tap("coinsPill");
    sara.waitFor("storeTab0");
    sara.shot("large-store");
    // Full balances buy no pack of chats nor a product of coins, and pay nothing for them.
    sara.tap("storeTab1");
    sara.tap("messagePack1/buyButton");
    sara.waitForToast(core::messages::noRoom);
    sara.tap("storeTab0");
    sara.tap("product0/buyButton");
    sara.waitForToast(core::messages::noRoom);
    EXPECT_EQ(sara.profile().coin, most);
    EXPECT_EQ(sara.profile().CountMassage, most);
    sara.tap("backButton");
    sara.waitForHome();

    // Chats stop at the largest int too, so the converter offers only what still fits, and takes no more.
    for (const int chats : {0, most - 5}) {
        sara.profile().CountMassage = chats;
        sara.tap("messagesPill");
        const QPoint slider = sara.reach("slider");
        sara.drag(slider, {0, slider.y()});
        EXPECT_EQ(sara.text("Count_chat/value"), chats == 0 ? "2,147,483,647" : "5");
        if (chats == 0) {
            sara.shot("large-converter");
            sara.tap("closeButton");
        } else {
            sara.tap("BtnConvert");
            EXPECT_EQ(sara.profile().coin, most - 5);
            EXPECT_EQ(sara.profile().CountMassage, most);
        }
        sara.waitForHome();
    }

    sara.tap("plusPill");
    world.advance(3s);
    sara.shot("large-plus-shop");
}

TEST_F(LargeValuesJourney, AFreeRewardAtTheTopShowsWhatIsCredited)
{
    Player &sara = world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.coin = most - 2; });
    // Of the first day's three coins, two fit.
    sara.tap("calendarButton");
    sara.waitFor("videoButton");
    sara.tap("claimButton");
    EXPECT_EQ(sara.collectReward(), 2);
    EXPECT_EQ(sara.profile().coin, most);
    sara.tap(QString(menu::screens::calendar) + "/backButton");
    sara.waitForHome();

    // Of the second day's five, none: no popup, and a word why; the day is taken all the same.
    world.server.clock().advance(24h);
    sara.tap("calendarButton");
    sara.waitFor("videoButton");
    sara.tap("claimButton");
    sara.waitForToast(core::messages::noRoom);
    EXPECT_FALSE(sara.sees("panel_popupcoin/txt_coin"));
    EXPECT_EQ(sara.profile().coin, most);
    EXPECT_EQ(sara.state().shop.Daily, 3);
    sara.tap(QString(menu::screens::calendar) + "/backButton");
    sara.waitForHome();

    // The server's plus is fuller than the game knows: it keeps what fits, and the game follows it.
    world.server.db().run("UPDATE profiles SET plus = ? WHERE id = ?", most - 4, sara.id());
    sara.services().server.Plus = most - 10;
    sara.services().ports.rewards->grantPlus(10);
    EXPECT_EQ(sara.collectReward(), 10);
    sara.waitForToast(core::messages::noRoom);
    world.waitFor([&] { return sara.services().server.Plus == most; }, "the server's balance");
    EXPECT_EQ(wire::toInt(world.server.db().value("SELECT plus FROM profiles WHERE id = ?", sara.id())),
              most);
}

TEST_F(LargeValuesJourney, TheExperienceBarsFillByHalfWhereALevelsExperiencePassesTheLargestInt)
{
    // From this level on a level's experience, 25 for each level, no longer fits in an int.
    constexpr int level = 100'000'000;
    Player &sara = world.addPlayer("سارا", [](core::DataKeeper &state) {
        state.Profile.Level = level;
        state.Profile.XP = most / 2;
    });
    world.server.db().run("UPDATE profiles SET level = ? WHERE id = ?", level, sara.id());
    sara.restart();
    ASSERT_EQ(sara.profile().Level, level);

    const auto fill = [&sara](const QString &bar) { return sara.waitFor(bar).property("value").toDouble(); };
    EXPECT_NEAR(fill(QString(menu::screens::home) + "/xpBar"), 0.5, 0.01);
    sara.tap("profileButton");
    EXPECT_NEAR(fill(QString(menu::screens::ownProfile) + "/xpBar"), 0.5, 0.01);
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
    // A full stock takes no more weapons, and no coin for them.
    for (const char *card : {"missileCard", "bombCard", "laserCard"}) {
        sara.tap(QString(card) + "/buyButton");
        sara.waitForToast(core::messages::noRoom);
        EXPECT_EQ(sara.text(QString(card) + "/countText"), "داری: 2,147,483,647") << card;
    }
    for (const char *weapon : {"MISSILE", "BOMB", "LASER", "QUENLOFT_COINS"})
        EXPECT_EQ(preferences.number(weapon), most) << weapon;
    sara.tap("backButton");

    auto &shooter = controllerOf<minigames::UIManagerDrenvo>(sara, "ballShooter");
    sara.tap("playButton");
    world.advance(1s);
    shooter.game().score().Score = most;
    world.advance(100ms);
    EXPECT_EQ(sara.text("scoreText"), "2,147,483,647");
    sara.shot("large-shooter-run");
    world.waitFor([&] { return shooter.game().gameState() == minigames::GameState::GameOver; }, "the end");
    EXPECT_EQ(sara.text("finalScore"), "2,147,483,647");
    sara.shot("large-shooter-end");
}

TEST_F(LargeValuesJourney, TheGamesShowTheLargestScoresInPlayAndAtTheEnd)
{
    Player &sara = addRichPlayer(false);
    sara.tap("axeButton");
    sara.tap("axeStartButton");
    auto &axe = controllerOf<tournaments::axe::EndlessController>(sara, menu::screens::axeGame);
    axe.game().round.Score = most;
    axe.game().round.Coin = most;
    world.advance(100ms);
    EXPECT_EQ(sara.text("scoreText/value"), "2,147,483,647");
    EXPECT_EQ(sara.text("bestScoreText/value"), "2,147,483,647");
    sara.shot("large-axe-round");
    axe.game().round.TimeCounter = 0;
    sara.waitFor("loosePanel");
    EXPECT_EQ(sara.text("scoreLoseText/value"), "2,147,483,647");
    EXPECT_EQ(sara.text("coinLoseText/value"), "2,147,483,647");
    sara.shot("large-axe-lost");
    // The round brings a point in the cash contest for every 200 of its score, and its coins, which fit whole
    // only in an empty purse.
    sara.profile().coin = 0;
    sara.tap("submitButton");
    sara.waitForText("10,737,418");
    EXPECT_EQ(sara.text("txt_coin"), "2,147,483,647");
    sara.shot("large-axe-submitted");
    sara.tap("collectButton");
    sara.waitUntilGone("collectButton");
    // The points also bring experience, and a new level, whose banner passes.
    sara.waitFor("panellevelup");
    sara.shot("large-axe-level-up");
    sara.waitUntilGone("panellevelup");
    goHome(sara, menu::screens::axeGame);

    sara.services().preferences.setNumber("bestScore", most);
    sara.tap("rpsButton");
    sara.tap("btnstart");
    QObject &rps = *sara.find(menu::screens::rockPaperScissors)->property("controller").value<QObject *>();
    rps.setProperty("score", most);
    EXPECT_EQ(sara.text("scoreUI"), "امتیاز: 2,147,483,647");
    sara.shot("large-rps");
    sara.waitFor("panellose");
    world.advance(1s);
    EXPECT_EQ(sara.text("scorelose"), "2,147,483,647");
    EXPECT_EQ(sara.text("chatlose"), "چت‌هات به سقف رسیده، جایزه‌ای جا نشد")
        << "None of its chats fitted";
    sara.shot("large-rps-end");
    goHome(sara, menu::screens::rockPaperScissors);

    sara.tap("tournamentButton");
    sara.tap("startGame");
    auto &level = controllerOf<tournaments::LevelPanel>(sara, "panel2048");
    level.game().setScore(most);
    emit level.changed();
    EXPECT_EQ(sara.text("scoreText/value"), "2,147,483,647");
    sara.shot("large-tournament-level");
}

TEST_F(LargeValuesJourney, ClansTheContestAndTheBoardsShowTheLargestScores)
{
    Player &sara = addRichPlayer();
    server::Database &db = world.server.db();
    const std::string today = wire::formatDate(world.server.clock().localTime());
    // Four rivals tie with her everywhere, so that the podium and the rows below it are full.
    std::vector<int> players{sara.id()};
    for (const char *name : {"محمدامین رضایی", "Amir_77", "نگار", "مهسا"})
        players.push_back(db.insert("INSERT INTO profiles (name, invite_code) VALUES (?1, ?1)", name));
    const char *clanNames[]{"جغدهای شب‌بیدار", "شیرهای طلایی",
                            "گرگ‌های خاکستری", "عقاب‌های آبی",
                            "روباه‌ها"};
    int ownClan = 0;
    for (std::size_t place = 0; place < players.size(); ++place) {
        const int player = players[place];
        const int clan = db.insert("INSERT INTO clans (owner_id, room_name, name, picture, level) "
                                   "VALUES (?1, 'GameRoom_' || ?1, ?2, 4, ?3)",
                                   player, clanNames[place], most);
        ownClan = ownClan ? ownClan : clan;
        db.run("INSERT INTO clan_members (clan_id, profile_id, score) VALUES (?, ?, ?)", ownClan, player,
               most);
        for (const int game : {1, 2, 3, 4, 6})
            db.run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4), (?1, ?5, ?3, ?4)", game, today, player, most,
                   wire::allTimeDate);
        db.run("INSERT INTO scores VALUES (5, ?, ?, ?)", today, clan, most);
        db.run("UPDATE profiles SET like_count = ?1, level = ?1 WHERE id = ?2", most, player);
        server::writeExtraInfo(db, player, "inventory", wire::dump({{"bo8", most}}));
    }
    // The steps keep their usual proportions, 100, 300 and 600, at the largest score.
    db.run(
        "UPDATE extra_info SET json = json_set(json, '$.score1', ?1 / 6, '$.score2', ?1 / 2, '$.score3', ?1)"
        " WHERE profile_id = 1 AND title = 'cash'",
        most);
    server::setGlobalEntry(db, "winner",
                           wire::dump({{"show", 1},
                                       {"winners",
                                        {{{"playerName", "محمدامین‌رضایی۱"},
                                          {"code", "K7Q2"},
                                          {"mobile", "0912***4411"},
                                          {"score", most},
                                          {"reward", "۱ میلیون تومن نقد"}}}}}));

    sara.tap("clansButton");
    sara.tap("ownClansButton");
    sara.waitFor("clan0");
    sara.shot("large-clans");
    sara.tap("clan0/membersButton");
    EXPECT_EQ(sara.text("member0/score"), "⭐ 2,147,483,647");
    EXPECT_EQ(sara.text("member0/levelChip"), "سطح 2,147,483,647");
    // The owner's crown stays in its row beside a ten-digit level and score.
    EXPECT_TRUE(onScreen(sara, "member0").contains(onScreen(sara, "member0/ownerBadge")));
    sara.shot("large-clan-members");
    goHome(sara, menu::screens::clans);

    // Among all clans, her own is marked beside its ten-digit level, within its row.
    sara.tap("clansButton");
    sara.tap("allClansButton");
    sara.waitFor("clan4");
    world.advance(1s);
    const auto ownRow = [&] {
        for (int row = 0; row < 5; ++row) {
            if (sara.find(QString("clan%1/ownClanChip").arg(row)))
                return QString("clan%1").arg(row);
        }
        return QString();
    }();
    ASSERT_FALSE(ownRow.isEmpty());
    EXPECT_EQ(sara.text(ownRow + "/LevelText"), "سطح 2,147,483,647");
    for (const char *chip : {"LevelText", "CapacityText", "ownClanChip"})
        EXPECT_TRUE(holds(onScreen(sara, ownRow), onScreen(sara, ownRow + "/" + chip))) << chip;
    sara.shot("large-all-clans");
    goHome(sara, menu::screens::clans);

    for (const QString board : {"board1", "board2", "board3", "board4", "board5", "board6", "board7"}) {
        sara.tap("boardsTab");
        sara.tap(board);
        sara.waitFor("rank5");
        world.advance(1s);
        EXPECT_EQ(sara.text("rank5/score"), "2,147,483,647") << board.toStdString();
        sara.shot("large-" + board);
        if (board == "board1") {
            sara.tap("rank2");
            world.advance(2s);
            // The level and the likes keep clear of the card's edges at ten digits.
            for (const char *score : {"Count_level", "Count_Like"}) {
                EXPECT_EQ(sara.text(QString(score) + "/number").right(13), "2,147,483,647") << score;
                EXPECT_TRUE(holds(onScreen(sara, "cardHero"), lettersOf(sara, QString(score) + "/number"), 8))
                    << score;
            }
            sara.shot("large-card");
            // A like at the top leaves the count there, on the card and on the server.
            sara.tap("likeButton");
            world.waitFor([&] { return sara.text("likeButton") == "پس گرفتن لایک"; }, "the like");
            EXPECT_EQ(sara.text("Count_Like/number"), "2,147,483,647");
            EXPECT_EQ(wire::toInt(db.value("SELECT like_count FROM profiles WHERE id = ?", players[1])),
                      most);
        }
        goHome(sara, menu::screens::leaderboards);
    }

    sara.tap("cashButton");
    world.advance(3s);
    EXPECT_EQ(sara.text("txtmyscore"), "2,147,483,647");
    sara.shot("large-cash");
    sara.tap("winnersButton");
    sara.waitFor("winner0");
    sara.shot("large-cash-winners");
    goHome(sara, menu::screens::cash);

    sara.tap("clansButton");
    sara.tap("ownClansButton");
    sara.tap("clan0");
    sara.waitFor("Btn_startGame");
    EXPECT_EQ(sara.text("txt_level_clan"), "سطح 2,147,483,647");
    EXPECT_FALSE(onScreen(sara, "txt_level_clan").intersects(onScreen(sara, "Btn_panelbottle")));
    sara.shot("large-clan-room");
    sara.tap("Btn_startGame");
    world.waitFor([&] { return sara.text("bottle8/txt_bot") == "2,147,483,647"; }, "the bottles");
    sara.shot("large-clan-pet");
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

    // A room's title stays whole beside ten digits of players online, and the friends and party scores reach
    // ten digits too.
    sara.tap("chatButton");
    sara.tap("publicRoomsButton");
    sara.tap("publicRoom1");
    world.waitFor([&] { return sara.text("onlineCounterText") == "1"; }, "her own presence");
    controllerOf<QObject>(sara, screens::chatRoom).setProperty("onlineCount", most);
    EXPECT_EQ(sara.text("onlineCounterText"), "2,147,483,647");
    sara.shot("large-room");
    EXPECT_FALSE(sara.waitFor("pageTitle").property("truncated").toBool());
    goHome(sara, screens::chatRoom);

    sara.tap("friendsTab");
    sara.waitForText("هنوز دوستی نداری. از بخش جستجو یه رفیق پایه پیدا کن!");
    controllerOf<QObject>(sara, screens::friends)
        .property("friends")
        .value<QObject *>()
        ->setProperty("loadedCount", most);
    EXPECT_EQ(sara.text("Countfreinds"), "2,147,483,647");
    sara.shot("large-friends-count");
    goHome(sara, screens::friends);

    sara.state().CustomPlayers = {{"محمدامین‌رضایی‌", 0, most},
                                  {"امیرحسین‌کریمی‌", 1, most}};
    stage.show(partygame::screens::scores);
    world.advance(3s);
    // Beside a long name, and the crown of the first, the score stays whole within its card.
    for (const QString rank : {"rank1", "rank2"}) {
        EXPECT_EQ(sara.text(rank + "/playerScore"), "2,147,483,647");
        const QRectF score = lettersOf(sara, rank + "/playerScore");
        EXPECT_TRUE(holds(onScreen(sara, rank), score)) << rank.toStdString();
        EXPECT_FALSE(score.intersects(lettersOf(sara, rank + "/playerText"))) << rank.toStdString();
    }
    sara.shot("large-party-scores");
    goHome(sara, partygame::screens::scores);

    // A VIP sells the whole stock of a bottle at once.
    sara.services().clock.setDaysLeftVip(30);
    sara.tap("tournamentButton");
    sara.tap("inventoryButton");
    // Coins stop at the largest int, so the sale offers only the coins that still fit, and takes no bottle
    // for more; with no room at all it sells none.
    for (const int coins : {0, most - 5, most}) {
        sara.profile().coin = coins;
        sara.tap("bottle8/sellButton");
        EXPECT_EQ(sara.text("txt_count_bot/value"), coins == most ? "2,147,483,597" : "2,147,483,647");
        if (coins == 0)
            sara.shot("large-sale");
        const QPoint slider = sara.reach("slider");
        sara.drag(slider, {0, slider.y()});
        EXPECT_EQ(sara.text("txt_count_coin/value"), coins == 0 ? "214,748,364" : coins == most ? "0" : "5");
        if (coins == 0) {
            sara.shot("large-sale-all");
            sara.tap("closeButton");
            continue;
        }
        sara.tap("receiveButton");
        if (coins == most) {
            sara.waitForToast(core::messages::noRoom);
            sara.tap("closeButton");
        } else {
            sara.collectReward();
        }
        EXPECT_EQ(sara.profile().coin, most);
        EXPECT_EQ(sara.text("bottle8/count"), "2,147,483,597");
    }
}

} // namespace

} // namespace test

/*
 * Plays the home screen as a user would, in a simulated world with its own server, database and
 * clock, and checks which screens, toasts and database rows result. Most journeys add a player,
 * tap named buttons and move the world's time on instead of sleeping. Where a journey asks which
 * screen was opened, ScreenLog collects the requested ids and the fixture's helpers start from a
 * cleared log, so an earlier visit cannot satisfy a later check. State set straight on a profile,
 * the services or the server's tables stands in for longer play. The tests at the end check plain
 * rules without a world.
 */
#include "core/clock/serverclock.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/rest/apimanager.h"
#include "menu/home/panelids.h"
#include "menu/menucanvastransition.h"
#include "menu/mouse/mouserules.h"
#include "menu/online/blockstatus.h"
#include "platform/content.h"
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "support/missions.h"
#include "support/world.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

using namespace menu;
using testing::ElementsAre;

namespace test {

namespace {

/// Notes which screens are asked for, whether or not a feature has put them on the stage.
class ScreenLog : public QObject
{
public:
    explicit ScreenLog(Player &player) : m_stage(player.services().stage)
    {
        connect(&m_stage, &platform::Stage::screenShown, this, [](const QString &id) { asked << id; });
        // The previous handler is kept so that unrelated messages still reach it. Qt takes a plain
        // function pointer here, so the lambda cannot capture, which is why the list and the old
        // handler are static.
        report =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &at, const QString &text) {
                // A stage without the requested screen only logs a warning, so the id is cut from
                // between the first two quotation marks: a warning naming "cash" adds cash.
                if (text.startsWith("There is no screen named"))
                    asked << text.section('"', 1, 1);
                else
                    report(type, at, text);
            });
    }
    // Puts the earlier handler back. Only one log may live at a time: a second would store this
    // same lambda as the previous handler and forward messages to itself without end.
    ~ScreenLog() override { qInstallMessageHandler(report); }

    bool has(const QString &id) const { return asked.contains(id); }

    // Hides what was asked for since the last call and starts a new record. Call it before an
    // action whose screens are to be checked, since the static list also outlives a log.
    void goHome()
    {
        // Loops over a copy, because a screen shown while another is hidden would append to the
        // list being walked.
        for (const QString &id : QStringList(asked))
            m_stage.hide(id);
        m_stage.show(screens::home);
        // Cleared last, so that the request for the home screen itself is not left in the record.
        asked.clear();
    }

private:
    static inline QStringList asked;
    static inline QtMessageHandler report = nullptr;
    platform::Stage &m_stage;
};

void withWheelReady(core::DataKeeper &state)
{
    state.TimeSpinner = wire::resetTime;
}

class HomeJourney : public testing::Test
{
protected:
    // Goes home, taps the space-separated buttons in order and waits until the screen has been
    // asked for. "clansButton localGameButton" is two taps. It proves the request only; a screen
    // id shared by several buttons needs a further check of the menu's state.
    void follow(Player &player, ScreenLog &log, const QString &taps, const char *screen)
    {
        log.goHome();
        for (const QString &button : taps.split(' '))
            player.tap(button);
        world.waitFor([&] { return log.has(screen); }, taps + " to open " + screen);
    }

    // Does not go home or clear a log first, so the menu button must already be within reach.
    static void fromMenu(Player &player, const QString &button)
    {
        player.tap("menuButton");
        player.tap(button);
    }

    void block(Player &player, std::chrono::seconds length)
    {
        // The row holds the second at which the block ends on the server's clock, not its length,
        // so a short block runs out as the world's time passes.
        world.server.db().run("REPLACE INTO blocks VALUES (?, ?)", player.id(),
                              world.server.clock().seconds() + length.count());
    }

    World world;
};

TEST_F(HomeJourney, FitsShortAndTallScreens)
{
    Player &sara = world.addPlayer("محمدامین‌رضایی‌", [&](core::DataKeeper &state) {
        // Taken from the server's clock rather than the machine's, since the world's time is moved
        // independently of real time.
        const QString now = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
        state.TimeSpinner = state.TimeBooster = state.TimeRewardSpinner = now;
        state.Profile.TypeBooster = 2;
        state.Profile.Type_off_package = 4;
        state.Profile.coin = 1234567;
        state.Profile.XP = 80;
    });
    sara.shot("home");
    {
        // The hold lasts as long as this object, so the inner scope ends it before the window is
        // resized.
        const auto busy = sara.services().busy.hold();
        sara.shot("busy");
    }
    for (const int height : {693, 910}) {
        sara.window().resize(390, height);
        sara.shot("home-" + QString::number(height));
        EXPECT_LT(sara.reach("settingsTab").y(), height);
        QQuickItem &scroll = *sara.find("homeScroll");
        // Scrolls to the very end: with content 1000 high in a view of 600, contentY becomes 400.
        scroll.setProperty("contentY", scroll.property("contentHeight").toDouble() - scroll.height());
        // The last button must clear the tab bar with 40 to spare. In a window 693 high with a bar
        // of 60, its point has to lie above 593.
        EXPECT_LT(sara.reach("likesButton").y() + 40, height - sara.find("homeTab")->height());
        sara.shot("home-end-" + QString::number(height));
        sara.tap("homeTab");
    }
}

TEST_F(HomeJourney, LeadsToEveryScreen)
{
    Player &sara = world.addPlayer("سارا", [&](core::DataKeeper &state) {
        withWheelReady(state);
        state.Profile.Type_off_package = Progression::doublingOffer;
        state.TimeRewardSpinner = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
    });
    ScreenLog log(sara);
    // Each row is a path of taps from the home screen and the screen it must ask for. The rows
    // share one player, so state chosen by a row stays for the rows and checks after it.
    const std::pair<const char *, const char *> ways[]{
        {"startButton", screens::packChoice},
        {"clansButton localGameButton", screens::packChoice},
        {"clansButton allClansButton", screens::clans},
        {"chatButton publicRoomsButton", screens::publicRooms},
        {"chatButton chatSettingsButton", screens::chatSettings},
        {"chatButton friendsButton", screens::friends},
        {"chatButton likeCupButton", screens::leaderboards},
        {"chatButton chatHelpButton", screens::offers},
        {"menuButton faqButton", screens::faq},
        {"menuButton infoButton", screens::information},
        {"menuButton mailButton", screens::offers},
        {"menuButton phoneNumberButton", screens::phoneKeypad},
        {"friendsTab", screens::friends},
        {"profileButton", screens::ownProfile},
        {"settingsTab", screens::settings},
        {"storeTab", screens::store},
        {"messagesPill", screens::converter},
        {"plusPill", screens::plusShop},
        {"wheelButton", screens::prizeWheel},
        {"calendarButton", screens::calendar},
        {"missionsButton", screens::missions},
        {"vipButton", screens::vip},
        {"tournamentButton", screens::tournament},
        {"axeButton", screens::axeGame},
        {"shooterButton", screens::ballShooter},
        {"rpsButton", screens::rockPaperScissors},
        {"webGamesButton", screens::webGames},
        {"cashButton", screens::cash},
        {"supporterButton", screens::supporter},
        {"likesButton", screens::likes},
        {"boardsTab board7", screens::leaderboards},
        {"doubleOfferTag", screens::store},
    };
    for (const auto &[taps, screen] : ways)
        follow(sara, log, taps, screen);
    // The log cannot tell which board was opened, since likeCupButton leads to the same screen.
    // This reads the choice left by the board7 row, so no later row may pick another board.
    EXPECT_EQ(sara.menu().type_leaderboard, Board::Clans);
    follow(sara, log, "moreMissionsButton", screens::missions);
    // missionsButton opens the same screen, so the mission type is what tells the two ways apart.
    // The clan tab below does the same for ownClansButton and allClansButton.
    EXPECT_EQ(sara.menu().TypeMission, 1);
    follow(sara, log, "clansButton ownClansButton", screens::clans);
    EXPECT_EQ(sara.menu().type_onlinegame, ClanTab::Own);

    for (const QString panel : {"chatButton", "boardsTab", "menuButton"}) {
        log.goHome();
        sara.tap(panel);
        sara.shot("home-" + panel);
    }
    sara.tap("telegramButton");
    fromMenu(sara, "rateButton");
    // ElementsAre compares in order, so the Telegram address has to come first, as its button was
    // tapped first.
    EXPECT_THAT(world.browser.opened, ElementsAre(QUrl(world.settings.telegramUrl.c_str()),
                                                  QUrl("bazaar://details?id=app.velqora.game")));
    sara.tap("clansButton");
    sara.tap("ownClansButtonHelp");
    sara.shot("home-bottle-choice");
}

TEST_F(HomeJourney, EveryOfferPageShowsAndActs)
{
    Player &sara = world.addPlayer("سارا");
    ScreenLog log(sara);
    // Maps a page's index to the screen its button must ask for. Pages not listed here are only
    // shown and photographed, so a new page with a destination needs an entry to have it checked.
    const std::map<int, const char *> leadsTo{
        {7, screens::ownProfile},    {9, screens::missions},    {11, screens::vip},
        {12, screens::settings},     {13, screens::axeGame},    {14, screens::chatChoice},
        {15, screens::scratchGame},  {16, screens::colorGame},  {17, screens::spinnerGame},
        {18, screens::chatChoice},   {19, screens::chatChoice}, {20, screens::chatChoice},
        {21, screens::codeGame},     {22, screens::packChoice}, {23, screens::packChoice},
        {24, screens::bottleChoice}, {25, screens::axeGame},    {26, screens::tournament},
    };
    sara.window().resize(390, 693);
    const auto offers = platform::loadContent<QList<OfferPage>>("texts/offer_pages.json");
    // Pins the number of pages, so that one lost from the content file is noticed instead of the
    // loop simply running shorter.
    EXPECT_EQ(offers.size(), 35);
    for (const OfferPage &page : offers) {
        log.goHome();
        sara.menu().OpenActivityUser(page.index);
        sara.waitForText(page.title);
        sara.shot(QString::asprintf("offer-%03d", page.index));
        if (leadsTo.contains(page.index)) {
            sara.tap("offerButton");
            // Checked straight after the tap without waiting, so the request has to be made while
            // the tap is handled.
            EXPECT_TRUE(log.has(leadsTo.at(page.index))) << page.index;
        }
    }

    // This page gives something instead of leading somewhere, so the player's profile is polled
    // rather than the log.
    log.goHome();
    sara.menu().OpenActivityUser(pages::stickerPack);
    sara.tap("offerButton");
    world.waitFor([&] { return sara.profile().Sticker; }, "the sticker pack");
}

TEST_F(HomeJourney, WhatIsBehindTheConverterStaysPutWhileItsBannerComesAndGoes)
{
    Player &sara = world.addPlayer("سارا");
    struct Case {
        const char *name;
        std::function<void()> open;
        const char *watched;
        const char *pill;
    };
    // The order matters, because the cases continue one journey: the room case taps publicRoom1 in
    // the list that the case before it opened. The home case opens nothing, as the player already
    // stands there.
    const Case cases[]{
        {"home", [] {}, "homeTab", "messagesPill"},
        {"room list", [&] { sara.menu().gate.OnChatButton(); }, "publicRoom1", "messagesLeft"},
        {"room",
         [&] {
             sara.tap("publicRoom1");
             // The player's own entry among those online shows that the join has gone through.
             sara.waitFor("online" + QString::number(sara.id()));
             sara.type("massageInput", "سلام");
             // Closed before the counting begins, so that no layout change caused by the keyboard
             // is counted.
             sara.services().keyboard.btnclose();
         },
         "massageInput", "messagesLeft"},
    };
    for (const Case &under : cases) {
        SCOPED_TRACE(under.name);
        under.open();
        QQuickItem &watched = sara.waitFor(under.watched);
        sara.reach(under.watched);
        int moves = 0;
        // Context object for the connections below. Declared after the counter, it is destroyed
        // before it at the end of each round, which cuts the connections before their reference to
        // the counter dangles.
        QObject spy;
        // An item's y is relative to its parent, so it can shift on screen while its own y stays
        // the same. Watching the whole chain of parents catches a move or resize at any level.
        for (QQuickItem *item = &watched; item; item = item->parentItem()) {
            QObject::connect(item, &QQuickItem::yChanged, &spy, [&] { ++moves; });
            QObject::connect(item, &QQuickItem::heightChanged, &spy, [&] { ++moves; });
        }
        sara.tap(under.pill);
        sara.waitFor("bannerButton");
        sara.shot("converter-over-" + QString(under.name).replace(' ', '-'));
        EXPECT_EQ(moves, 0) << "as the sheet opens";
        sara.tap("tarazoPanel/closeButton");
        sara.waitUntilGone("tarazoPanel");
        sara.waitUntilGone("bannerButton");
        // The counter is not reset after the opening, so this covers the closing too, including a
        // shift that was later undone.
        EXPECT_EQ(moves, 0);
    }
}

TEST_F(HomeJourney, CoachMarksRunOnceAndTheFaqFolds)
{
    Player &sara =
        world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.TutorialNew = false; });
    sara.window().resize(390, 693);
    // Walks through the seven marks, giving each 1.6 s before its picture. The last tap ends the
    // run, which the restart below relies on.
    for (int page = 1; page <= 7; ++page) {
        world.advance(1600ms);
        sara.shot("home-coach-" + QString::number(page));
        if (page == 1) {
            // The back key asks nothing about leaving over them, and names their button.
            sara.press(Qt::Key_Escape);
            sara.waitForToast("برای ادامه، دکمه‌ی «" + sara.text("nextMarkButton") +
                              "» را بزنید.");
            EXPECT_FALSE(sara.sees(screens::offers));
        }
        sara.tap("nextMarkButton");
    }
    // The marks must stay away in a new run as well, so having finished them has to outlive the
    // restart.
    sara.restart();
    world.advance(1s);
    EXPECT_FALSE(sara.sees("coachMarks"));

    fromMenu(sara, "faqButton");
    sara.shot("faq");
    sara.tap("faqCategory1");
    sara.waitForText("چطوری بازی کنیم؟");
    world.advance(500ms);
    sara.shot("faq-open");
    sara.tap("faqCategory2");
    world.advance(1s);
    // Opening the second category has to fold the first, so the question that was visible a moment
    // ago is gone.
    EXPECT_FALSE(sara.seesText("چطوری بازی کنیم؟"));
}

TEST_F(HomeJourney, VerifiesANumberByTextMessageAndChangesItOnTheKeypad)
{
    Player &sara = world.addPlayer("سارا");
    // Without a known number the chat button leads to the phone form instead of the chat choices.
    sara.services().server.Mobile.clear();
    sara.tap("chatButton");
    // Nine Persian digits after a blank, too few for a mobile number, so it is refused.
    sara.type("phoneNumberField", " ۰۹۱۲۳۴۵۶۷");
    sara.tap("phoneButton");
    sara.waitForToast("شماره همراه صحیح نمی باشد");
    // Typing adds to what the field holds, giving eleven digits in mixed scripts with blanks at
    // both ends. The number must end up as 09123456789 in Latin digits, as checked after the
    // restart.
    sara.type("phoneNumberField", "89 ");
    sara.tap("phoneButton");
    EXPECT_EQ(sara.text("codeTimer"), "01:59");
    sara.type("verifyCodeField", "0000");
    sara.tap("phoneButton");
    sara.waitForToast("خطا در ارسال");

    // Outlasts the two-minute countdown that stood at 01:59, so the next tap comes after the first
    // code's time.
    world.advance(121s);
    sara.tap("phoneButton");
    // The code is the last five characters of the text message.
    sara.type("verifyCodeField", sara.text("textMessageBody").right(5));
    sara.shot("phone-code");
    sara.tap("phoneButton");
    sara.waitUntilGone(screens::offers);
    sara.tap("chatButton");
    sara.tap("publicRoomsButton");
    sara.tap("publicRoom1");
    sara.waitFor("online" + QString::number(sara.id()));
    // Restarting makes the next check read a number that was kept, not one left in memory from
    // typing.
    sara.restart();
    EXPECT_EQ(sara.services().server.Mobile, "09123456789");

    fromMenu(sara, "phoneNumberButton");
    // Taps 0 to 9 and then 0 to 3. The twelve digits expected in the database, 012345678901, mean
    // that thirteen were accepted, the fourteenth was ignored and the backspace removed one.
    for (int digit = 0; digit < 14; ++digit)
        sara.tap("digit" + QString::number(digit % 10));
    sara.tap("backspaceButton");
    sara.shot("phone-keypad");
    // Swaps in a token the server refuses and keeps the real one. Once it is back, the same entry
    // is submitted again without retyping, so a failure must leave the keypad's digits alone.
    const QString token = std::exchange(sara.profile().Token, "refused");
    sara.tap("submitMobileButton");
    sara.waitForToast(core::messages::serverError);
    sara.profile().Token = token;
    sara.tap("submitMobileButton");
    sara.waitForToast("ثبت شماره با موفقیت انجام شد");
    EXPECT_EQ(world.server.db().value("SELECT mobile FROM profiles WHERE id = ?", sara.id()), "012345678901");
}

TEST_F(HomeJourney, TheMousePaysWhoeverCatchesIt)
{
    Player &sara = world.addPlayer("سارا");
    const auto catchMouse = [&] {
        while (!sara.sees("mouse"))
            world.advance(500ms);
        sara.shot("mouse");
        const QQuickItem &mouse = *sara.find("mouse");
        // The centre is turned into window coordinates just before the click, since the click is
        // sent to the window rather than to the item.
        const QPoint at = mouse.mapToScene(mouse.boundingRect().center()).toPoint();
        QTest::mouseDClick(&sara.window(), Qt::LeftButton, {}, at);
        sara.shot("mouse-caught");
    };

    startMissionDay(sara, 3);
    // The mouse must still be away after 295 s; only then does the helper step on in half seconds
    // until it appears.
    world.advance(295s);
    EXPECT_FALSE(sara.sees("mouse"));
    catchMouse();
    sara.waitForToast("رایگان گرفتی");
    EXPECT_EQ(missionProgress(sara, core::MissionId::MouseCaught), 1);
    // The reward may be coins or messages, so only the sum of both is certain to grow.
    EXPECT_GT(sara.profile().coin + sara.profile().CountMassage, 550);

    world.advance(295s);
    // With VIP the reward is plus instead, so the toast differs and the server's row must agree
    // with the game's own total.
    sara.profile().TypeVip = 1;
    sara.services().clock.setDaysLeftVip(5);
    catchMouse();
    sara.waitForToast("پلاس گرفتی");
    EXPECT_EQ(world.server.db().value("SELECT plus FROM profiles WHERE id = ?", sara.id()),
              sara.services().server.Plus);
    // Two catches, so a score of 2.
    EXPECT_EQ(world.server.db().value("SELECT score FROM scores WHERE game = 3"), 2);
}

TEST_F(HomeJourney, GreetsAReturningPlayerOncePerRun)
{
    Player &sara = world.addPlayer("سارا", withWheelReady);
    ScreenLog log(sara);
    // Stands in for a fresh connection: the signal is what sets off the greeting, and the log is
    // cleared just before it.
    const auto connect = [&] {
        log.goHome();
        emit sara.menu().clockReady();
    };
    bool &showdata = sara.services().api.showdata;

    showdata = true;
    // One short of the threshold: at 2 the calendar stays away and at 3 it opens. It comes before
    // the prize wheel, which must not be asked for as well.
    sara.profile().CountEnter = 2;
    connect();
    EXPECT_FALSE(log.has(screens::calendar));
    sara.profile().CountEnter = 3;
    connect();
    EXPECT_TRUE(log.has(screens::calendar));
    EXPECT_FALSE(log.has(screens::prizeWheel));
    // Nothing has changed since the last signal, so a mere reconnection must not greet again.
    connect();
    EXPECT_FALSE(log.has(screens::calendar));

    showdata = true;
    // With the daily time set to now the calendar no longer takes the turn, and the wheel, made
    // ready at the start, is shown. The flag is raised again above because the earlier greeting
    // used it up.
    sara.state().TimeDaily = sara.services().clock.NowTimeOrDevice();
    connect();
    EXPECT_TRUE(log.has(screens::prizeWheel));
}

TEST_F(HomeJourney, RulesBlocksAndBansGuardTheOnlineSide)
{
    Player &sara = world.addPlayer("سارا", [](core::DataKeeper &state) {
        state.Profile.Policy = false;
        // Unblocking costs 100, so 199 pays for it once and leaves 99. The second block then meets
        // a player who cannot pay and is offered the store.
        state.Profile.coin = 199;
    });
    ScreenLog log(sara);
    sara.tap("friendsTab");
    sara.shot("gate-rules");
    sara.tap("policyButton");
    sara.waitForToast("لطفا گزینه قبول قوانین را تایید کنید");
    sara.tap("checkPolicy");
    sara.tap("policyButton");
    sara.waitUntilGone("panel_policy");

    block(sara, 1h);
    follow(sara, log, "friendsTab", "panel_Block");
    sara.shot("gate-block");
    sara.tap("unblockButton");
    sara.waitForToast("رفع بلاک شدی");
    // Paying carries on to the screen that was first asked for, without another tap.
    EXPECT_TRUE(log.has(screens::friends));
    EXPECT_EQ(sara.profile().coin, 99);

    block(sara, 20s);
    follow(sara, log, "profileButton unblockButton", "panel_Block");
    sara.waitFor("blockStoreButton");
    // When the 20 s have passed, the profile opens by itself.
    world.waitFor([&] { return log.has(screens::ownProfile); }, "the block to run out");
    follow(sara, log, "profileButton", screens::ownProfile);
    // The row may go later than the game's own countdown ends, so its removal is waited for
    // separately.
    world.waitFor([&] { return !world.server.db().exists("SELECT 1 FROM blocks"); },
                  "the block to be lifted");

    world.server.db().run("UPDATE profiles SET is_banned = 1");
    follow(sara, log, "friendsTab", "panel_Ban");
    sara.shot("gate-ban");
    sara.press(Qt::Key_Escape);
    sara.waitForToast("برای ادامه، دکمه‌ی «" + sara.text("closeBanButton") + "» را بزنید.");
    EXPECT_FALSE(log.has(screens::friends));
    // Sets the game's own flag too, besides the server's row, before trying the tournament.
    sara.services().server.isbaned = 1;
    follow(sara, log, "tournamentButton", "panel_Ban");

    log.goHome();
    sara.profile().Token = "refused";
    sara.tap("profileButton");
    sara.waitForToast(core::messages::serverError);
}

TEST_F(HomeJourney, TheBlockCountdownShowsWholeSecondsRoundedDownAndEndsWithTheBlock)
{
    FaultProxy &proxy = world.proxy();
    Player &sara = world.addPlayer("سارا");
    ScreenLog log(sara);
    struct Case {
        const char *remaining;
        // Texts shown at once and one second later.
        QString first, second;
        int endsAfter; ///< Seconds, where the test waits so long.
    };
    // Fractions are dropped: 4000.7 s counts as 4000, which is 1 h, 6 min and 40 s. With 1.5 s
    // left the clock shows 1 and then 0, yet the block ends at the 2 s tick, the first whole
    // second that is not too early.
    const Case cases[]{
        {"4000.7", "01:06:40", "01:06:39", 0},
        {"3725", "01:02:05", "01:02:04", 0},
        {"1.5", "00:00:01", "00:00:00", 2},
        {"2", "00:00:02", "00:00:01", 2},
    };
    for (const Case &block : cases) {
        log.goHome();
        // The remaining time is pasted in as bare text, so it arrives as a JSON number, fraction
        // included.
        proxy.set(FaultProxy::Mode::Rubbish,
                  FaultProxy::answer(200, QByteArray(R"({"status":"block","remainingTime":)") +
                                              block.remaining + "}"));
        sara.tap("friendsTab");
        EXPECT_EQ(sara.text("blockTime"), block.first) << block.remaining;
        // Only the first answer is made up. Later requests reach the real server, which knows of
        // no block and lets the player in.
        proxy.set(FaultProxy::Mode::Pass);
        world.advance(1s);
        EXPECT_EQ(sara.text("blockTime"), block.second) << block.remaining;
        if (block.endsAfter == 0)
            continue;
        // One second has already passed, so for an end after 2 s this stops at 1.99 s. The panel
        // must still be there, and the last 10 ms must close it.
        world.advance(std::chrono::seconds(block.endsAfter - 1) - 10ms);
        EXPECT_TRUE(sara.sees("blockTime")) << block.remaining;
        world.advance(10ms);
        world.waitFor([&] { return log.has(screens::friends); }, "the friends list after the block");
    }
}

TEST_F(HomeJourney, RecountsTheRoomsWithoutCountingTwice)
{
    Player &amir = world.addPlayer("امیر");
    Player &negar = world.addPlayer("نگار");
    // The first and last of the eight rooms are filled, so an error at either end of the list
    // would show.
    for (Player *player : {&amir, &negar}) {
        player->menu().gate.OnChatButton();
        player->tap("publicRoom" + QString::number(player == &amir ? 1 : 8));
        player->waitFor("online" + QString::number(player->id()));
    }

    Player &sara = world.addPlayer("سارا");
    const menu::OnlineCounts &counts = sara.menu().onlineCounts;
    // The recounts start 1 ms apart, so answers to an earlier one can still arrive during the
    // next. Adding them to a running total would give more than 2.
    for (int recount = 0; recount < 3; ++recount) {
        emit sara.menu().onlineCountsStale();
        world.advance(1ms);
    }
    world.waitFor([&] { return counts.listOnline().back() == 1; }, "the last room's count");
    // Leaves time for late answers, which could still spoil a total that was briefly right.
    world.advance(1s);
    EXPECT_EQ(counts.total_count_online(), 2);
    EXPECT_THAT(counts.listOnline(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 1));
}

TEST_F(HomeJourney, TheAvatarViewerSavesOnlyPhotos)
{
    Player &sara = world.addPlayer("سارا");
    bool deleted = false;
    // The first argument is no photo address, so there is nothing to download. The callback is
    // what brings the delete button; the next call passes none and the button must be missing.
    sara.menu().openpanelavatar("1234567", 3, [&] { deleted = true; });
    sara.shot("avatar-viewer");
    sara.tap("downloadAvatarButton");
    sara.waitForToast("پروفایلی وجود ندارد");
    sara.tap("deleteAvatarButton");
    EXPECT_TRUE(deleted);

    sara.menu().openpanelavatar(world.server.url() + "gone.jpg", 3);
    sara.tap("downloadAvatarButton");
    sara.waitForToast(core::messages::serverError);
    EXPECT_FALSE(sara.sees("deleteAvatarButton"));

    const QString name = QString(32, 'a') + ".jpg";
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(QDir(world.server.directory()).mkpath("photos"));
    ASSERT_TRUE(photo.save(world.server.directory() + "/photos/" + name, "JPG"));
    sara.menu().openpanelavatar(world.server.url() + "photos/" + name, 3);
    sara.tap("downloadAvatarButton");
    // Where the desktop keeps pictures, which the test points at its own folder.
    const QDir saved(sara.options.pictureFolders.front() + "/Velqora");
    sara.waitForToast(QDir::toNativeSeparators(saved.path()));
    // The saved name is not assumed; the folder must hold exactly one file, so the refused
    // downloads above may not have left any.
    const QStringList files = saved.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Sizes are compared rather than pixels, because JPEG is lossy.
    EXPECT_EQ(QImage(saved.filePath(files.front())).size(), photo.size());
    sara.shot("avatar-viewer-saved");
}

TEST_F(HomeJourney, PlaysTheInformationVideo)
{
    Player &sara = world.addPlayer("سارا");
    fromMenu(sara, "infoButton");
    world.advance(500ms);
    pumpUntil([&] { return sara.sees("infoVideo"); }, "the video");
    sara.shot("information");
}

TEST(HomeRules, ReadTheBlockStatus)
{
    using enum BlockStatus::Verdict;
    // Case in the status word is ignored, and a block with no time left counts as expired. An
    // unknown word is free at 0 but unclear while time remains.
    const std::pair<BlockStatus, BlockStatus::Verdict> cases[]{
        {{5, "Block"}, Blocked}, {{0, "block"}, Expired}, {{5, "banned"}, Banned},
        {{5, "ok"}, Free},       {{0, "other"}, Free},    {{5, "other"}, Unclear},
    };
    for (const auto &[status, verdict] : cases)
        EXPECT_EQ(status.verdict(), verdict) << status.status.toStdString() << status.remainingTime;
    // 90061 s is 25 h, 1 min and 1 s; hours wrap at a full day, so 01 is shown.
    EXPECT_EQ(blockTimeText(90061), "01:01:01");
}

TEST(HomeRules, ABoosterTriplesTheMouseReward)
{
    // A fixed seed repeats the same draws on each run, and 400 of them are enough here to meet
    // each possible amount.
    platform::Random random(1);
    std::map<MouseReward::Kind, std::set<int>> amounts;
    for (int draw = 0; draw < 400; ++draw) {
        const MouseReward reward = drawMouseReward(random, draw % 2, true);
        amounts[reward.kind].insert(reward.amount);
    }
    // Sets drop repeats and sort, so the lists read upwards. Divided by three, the amounts are 2
    // and 3 coins, 9 to 12 messages and 4 to 9 plus.
    EXPECT_THAT(amounts[MouseReward::Kind::Coins], ElementsAre(6, 9));
    EXPECT_THAT(amounts[MouseReward::Kind::Messages], ElementsAre(27, 30, 33, 36));
    EXPECT_THAT(amounts[MouseReward::Kind::Plus], ElementsAre(12, 15, 18, 21, 24, 27));
}

} // namespace

} // namespace test

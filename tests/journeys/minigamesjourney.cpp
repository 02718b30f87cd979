#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/device/preferences.h"
#include "support/world.h"

#include <QDeadlineTimer>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace test {

namespace {

class MiniGamesJourney : public testing::Test
{
public:
    static void waitRealTime(std::chrono::milliseconds span)
    {
        const QDeadlineTimer deadline(span);
        pumpUntil([&] { return deadline.hasExpired(); });
    }

protected:
    /// What a script yields in the page of a web view, as text.
    static QString evaluate(QQuickItem &view, const QString &script)
    {
        constexpr char pending[] = "\x01";
        QQmlEngine &engine = *qmlEngine(&view);
        QObject receiver;
        receiver.setObjectName(pending);
        QJSEngine::setObjectOwnership(&receiver, QJSEngine::CppOwnership);
        const QJSValue collect = engine
                                     .evaluate("(function (receiver) { return function (value) { "
                                               "receiver.objectName = String(value) } })")
                                     .call({engine.newQObject(&receiver)});
        QMetaObject::invokeMethod(&view, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, collect));
        pumpUntil([&] { return receiver.objectName() != pending; }, "the page's answer");
        return receiver.objectName();
    }

    /// The hand that beats the computer's, or loses to it.
    static QString answerTo(Player &player, bool win)
    {
        const QStringList hands{"✊", "✋", "✌️"};
        const int computer = int(hands.indexOf(player.waitFor("cpuHand").property("name").toString()));
        return "hand" + QString::number((computer + (win ? 1 : 2)) % 3);
    }

    /// Answers each hand wrongly until the round is over.
    void loseUntilTheEnd(Player &host)
    {
        while (!host.sees("panellose")) {
            world.advance(300ms);
            if (host.sees("panellose"))
                break;
            host.tap(answerTo(host, false));
            world.advance(1400ms);
        }
    }

    World world;
};

TEST_F(MiniGamesJourney, RockPaperScissorsRacesTheClock)
{
    Player &host = world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.coin = 1; });
    // The game is one of those on the missions panel's games page.
    host.tap("missionsButton");
    host.tap("missionTab1");
    host.tap("paperButton");
    host.shot("rps-start");
    host.tap("btnstart");
    EXPECT_EQ(host.profile().coin, 0);
    world.advance(1s);

    // Each win scores by the streak and buys time, so a quick player keeps going.
    for (int win = 0; win < 20; ++win) {
        world.advance(300ms);
        const QString hand = answerTo(host, true);
        if (win == 0)
            host.shot("rps-computer-hand");
        host.tap(hand);
        // One answer per hand of the computer.
        if (win == 0)
            host.tap(hand);
        world.advance(1400ms);
    }
    EXPECT_EQ(host.text("scoreUI"), "امتیاز: 74");
    const int messages = host.profile().CountMassage;
    const int xp = host.profile().XP;

    loseUntilTheEnd(host);
    host.waitForToast("چت دریافت کردی");
    host.shot("rps-end");
    EXPECT_EQ(host.text("scorelose"), "74");
    EXPECT_TRUE(host.sees("recored"));
    // Above 70 points the game also brings experience and a point in the cash competition.
    EXPECT_EQ(host.profile().CountMassage, messages + 7);
    EXPECT_EQ(host.profile().XP, xp + 1);
    world.waitFor([&] { return world.server.db().exists("SELECT 1 FROM scores WHERE game = 6"); },
                  "the point");
    EXPECT_EQ(world.server.db().value("SELECT score FROM scores WHERE game = 6"), 1);
    EXPECT_EQ(host.services().preferences.number("bestScore"), 74);

    // The advert's replay is free; leaving drops the game and all its timers.
    host.tap("videoButton");
    host.watchAdvert();
    world.advance(1300ms);
    host.tap(answerTo(host, true));
    world.advance(1400ms);
    EXPECT_EQ(host.text("scoreUI"), "امتیاز: 1");
    host.tap("backButton");
    host.waitFor("paperButton");
    world.advance(30s);
    EXPECT_EQ(host.profile().CountMassage, messages + 7);

    host.tap("paperButton");
    host.tap("btnstart");
    host.waitForToast("سکه کافی نداری...برو فروشگاه");
    EXPECT_TRUE(host.sees("btnstart"));
}

TEST_F(MiniGamesJourney, TheBackKeyOnARoundThatIsOverDoesWhatItsCloseButtonDoes)
{
    Player &host = world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.coin = 1; });
    host.tap("missionsButton");
    host.tap("missionTab1");
    host.tap("paperButton");
    host.tap("btnstart");
    world.advance(1s);
    loseUntilTheEnd(host);
    // The panel covers the header's back button, which the general hint would name.
    host.press(Qt::Key_Escape);
    host.waitUntilGone("panellose");
    host.waitFor("paperButton");
    EXPECT_FALSE(host.toasts.contains(
        "برای بستن صفحه، دکمه‌ی بستن بالا را بزنید."));
}

TEST_F(MiniGamesJourney, EveryWebGameLoadsAndAnswersATap)
{
    Player &host = world.addPlayer("سارا");
    host.tap("webGamesButton");
    host.shot("web-games");

    for (int game = 0; game < 15; ++game) {
        host.tap("game" + QString::number(game));
        QQuickItem &view = host.waitFor("webView");
        pumpUntil([&] { return !host.sees("loading"); }, "a web game to load");
        const QString page = evaluate(view, "location.pathname.split('/').pop()");
        pumpUntil([&] { return evaluate(view, "document.fonts.status") == "loaded"; }, "the fonts");
        EXPECT_EQ(evaluate(view, "game.state"), "ready") << page.toStdString();
        // The page draws in real time; its card springs open.
        pumpUntil([&] { return evaluate(view, "document.getAnimations().length") == "0"; }, "the start card");
        waitRealTime(300ms);
        host.shot("web-" + page.chopped(5));

        host.tap("webView");
        pumpUntil([&] { return evaluate(view, "game.state") == "playing"; }, page + " to start");
        // A stroke and a few taps in play, whose handlers must run without a fault.
        const QPoint centre = host.reach("webView");
        host.drag(centre - QPoint(120, 60), centre + QPoint(120, 60));
        for (const int dx : {-100, 0, 100}) {
            QTest::mouseClick(&host.window(), Qt::LeftButton, {}, centre + QPoint(dx, 120));
            waitRealTime(100ms);
        }
        host.tap("backButton");
        host.waitUntilGone("webView");
    }

    // Closing before the page has loaded releases the view as well.
    host.tap("game1");
    host.waitFor("webView");
    host.tap("backButton");
    host.waitUntilGone("webView");

    // The page cannot be taken elsewhere.
    host.tap("game0");
    QQuickItem &view = host.waitFor("webView");
    pumpUntil([&] { return !host.sees("loading"); }, "a web game to load");
    evaluate(view, "location.href = 'https://example.com/'");
    world.advance(500ms);
    EXPECT_THAT(evaluate(view, "location.href").toStdString(),
                testing::StartsWith(world.server.url().toStdString()));
}

wire::Settings withoutWebGames()
{
    wire::Settings settings;
    settings.webGamesUrl = "http://127.0.0.1:9/";
    return settings;
}

TEST(WebGamesJourney, APageThatFailsIsAskedForAgainASecondLater)
{
    World world(withoutWebGames());
    Player &host = world.addPlayer("سارا");
    host.tap("webGamesButton");
    host.tap("game0");
    host.waitFor("webView");
    QObject *panel = host.waitFor("webGamePanel").property("controller").value<QObject *>();
    QSignalSpy reloads(panel, SIGNAL(reloadRequested()));

    MiniGamesJourney::waitRealTime(1500ms);
    EXPECT_EQ(reloads.count(), 0);
    world.advance(1s);
    EXPECT_EQ(reloads.count(), 1);
    MiniGamesJourney::waitRealTime(1500ms);
    world.advance(1s);
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_TRUE(host.sees("loading"));

    host.tap("backButton");
    host.waitUntilGone("webView");
    world.advance(3s);
    EXPECT_EQ(reloads.count(), 2);
}

TEST_F(MiniGamesJourney, TheMoreGamesStripDriftsUntilTheFirstTouch)
{
    Player &host = world.addPlayer("سارا");
    host.menu().open(menu::screens::settings);
    QQuickItem &strip = host.waitFor("moreGameScrollView");
    const double start = strip.property("contentX").toDouble();
    world.advance(4s);
    host.shot("settings-more-games");
    const double drifted = strip.property("contentX").toDouble();
    EXPECT_NE(drifted, start);

    host.tap("moreGame0");
    EXPECT_EQ(world.browser.opened.value(0).toString().toStdString(), world.settings.bazaarDeveloperUrl);
    const double touched = strip.property("contentX").toDouble();
    world.advance(4s);
    EXPECT_EQ(strip.property("contentX").toDouble(), touched);

    // It stays where the player left it, also when the screen opens again.
    host.tap("backButton");
    host.waitForHome();
    host.menu().open(menu::screens::settings);
    world.advance(4s);
    EXPECT_EQ(host.waitFor("moreGameScrollView").property("contentX").toDouble(), touched);
}

} // namespace

} // namespace test

/*
 * Takes a new player through the first run: three introductory pages, the name, the public data,
 * the invite code and then home. The fixture launches the app on a fresh world for each test, so
 * no test sees another's accounts or records. Pages follow one another only in that order, so a
 * test reaches a later page by calling next() through the earlier ones. Results are read from the
 * player's profile, the screen and the server's database.
 */
#include "core/keyboard/keysmanger.h"
#include "menu/screenids.h"
#include "platform/device/device.h"
#include "support/restclient.h"
#include "support/world.h"
#include "wire/json.h"

namespace test {

namespace {

class OnboardingJourney : public testing::Test
{
protected:
    OnboardingJourney() { player.launch(); }

    void next() { player.tap("nextButton"); }

    // The old text is cleared through the keyboard's selected field, which can be null, so the
    // call on the input field has to come first.
    void tryName(const QString &name)
    {
        player.type("inputname", "");
        player.services().keyboard.textSelect()->clear();
        player.type("inputname", name);
        player.press(Qt::Key_Return);
    }

    void choose(const QString &list, int option)
    {
        // Tapping the list opens it, and its options are named after it with their index, as in
        // year54. Option 0 leads to the view: its parent is the content item, whose parent is the
        // ListView.
        player.tap(list);
        // Scrolls to the option, as a thumb would, since a list makes only the rows that it shows.
        QQuickItem *rows = player.waitFor(list + "0").parentItem()->parentItem();
        constexpr int centred = 1; // ListView.Center
        QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, option), Q_ARG(int, centred));
        player.tap(list + QString::number(option));
    }

    // The world is declared before the player, whose initializer uses it; both are ready when the
    // constructor's body launches the app.
    World world;
    Player &player = world.addDevice();
};

TEST_F(OnboardingJourney, ANewcomerGoesFromAnEmptyDirectoryToHome)
{
    const RestClient inviter(world.server.url(), "نگار");
    player.waitFor("nextButton");
    world.advance(1500ms);
    for (const char *page : {"party", "chat", "rewards"}) {
        player.shot(QString("onboarding-") + page);
        next();
    }

    player.tap("avatar2");
    player.shot("onboarding-name");
    tryName("س ا");
    player.waitForToast("حداقل 3 حرف");
    tryName("abcdefgh ijklmnop");
    player.waitForToast("بیشتر از 15 حرف");
    tryName("نگار");
    player.waitFor("Text_error");
    player.shot("onboarding-name-taken");
    EXPECT_FALSE(player.profile().hasData);
    tryName(" Saraaaa Fuck ");

    player.waitFor("gender");
    next();
    player.waitForToast("جنسیت خود را انتخاب کنید");
    // The back key closes an open list, and asks nothing about leaving.
    player.tap("gender");
    player.waitFor("gender0");
    player.press(Qt::Key_Escape);
    player.waitUntilGone("gender0");
    world.advance(1s);
    EXPECT_FALSE(player.sees(menu::screens::offers));
    EXPECT_TRUE(player.sees("gender"));
    for (const char *list : {"gender", "year", "month", "day", "province"})
        choose(list, 2);
    world.advance(2s);
    player.shot("onboarding-public-data");
    next();

    platform::setClipboardText(QString::fromStdString(inviter.inviteCode));
    player.tap("pasteButton");
    player.shot("onboarding-invite");
    player.tap("inputInvitCode");
    player.press(Qt::Key_Return);
    player.waitForHome();
    EXPECT_EQ(player.services().keyboard.textSelect(), nullptr);

    server::Database &db = world.server.db();
    EXPECT_EQ(db.value("SELECT count(*) FROM transfers WHERE receiver_id = ?", inviter.id), 1);
    EXPECT_EQ(db.value("SELECT json FROM extra_info WHERE title = 'Striemer'"), inviter.inviteCode);

    // The checks below read the profile after a restart, so they cover what was kept and not just
    // what the pages left in memory.
    player.restart();
    const core::Profile &profile = player.profile();
    EXPECT_FALSE(player.sees("nextButton"));
    // From " Saraaaa Fuck ": the outer spaces go, the letters become lower case, the run of four
    // a's shrinks to two and the rude word turns into stars.
    EXPECT_EQ(profile.displayName, "saraa ****");
    EXPECT_EQ(profile.imageUrl, 2);
    EXPECT_EQ(profile.coin, 25);
    EXPECT_EQ(profile.CountMassage, 50);
    EXPECT_EQ(profile.Province, 2);
    EXPECT_EQ(player.state().CustomPlayers.size(), 1);
}

TEST_F(OnboardingJourney, ABlankNameKeepsTheAccountsOwnOnceTheServerAnswers)
{
    for (int page = 0; page < 3; ++page)
        next();
    const QString name = player.profile().displayName;
    // A balance that differs from the 25 coins a newcomer ends up with, so the last check would
    // notice if signing up replaced the profile's coins.
    player.profile().coin = 100;

    world.server.stop();
    next();
    player.waitForToast("خطا در ارتباط با سرور");
    EXPECT_FALSE(player.profile().hasData);

    world.server.start();
    next();
    player.waitFor("gender");
    EXPECT_EQ(player.profile().displayName, name);
    EXPECT_EQ(player.profile().coin, 100);
}

TEST_F(OnboardingJourney, AChosenBirthDayStaysWhileTheMonthAndYearStillHaveIt)
{
    for (int page = 0; page < 4; ++page)
        next();
    player.waitFor("gender");
    const auto shownDay = [&] { return player.waitFor("day").property("current").toInt(); };

    // Each step gives the day expected after the choice, with 0 for none. A day that the new month
    // lacks is dropped, not moved to the nearest: 30 Esfand goes to 0 in 1402, and 31 goes to 0 in
    // month 7, which has 30 days. The 29 survives the change back to 1403 because both years have
    // it.
    const struct {
        const char *list;
        int option;
        int day;
    } steps[] = {
        {"year", 54, 0},                                     // 1403, whose Esfand has 30 days
        {"month", 12, 0}, {"day", 30, 30},  {"year", 53, 0}, // 1402, whose Esfand has 29
        {"day", 29, 29},  {"year", 54, 29}, {"month", 7, 29}, {"month", 1, 29}, {"day", 31, 31},
        {"month", 7, 0},  {"day", 15, 15},  {"month", 2, 15}, {"year", 36, 15},
    };
    for (const auto &[list, option, day] : steps) {
        choose(list, option);
        EXPECT_EQ(shownDay(), day) << "after choosing " << option << " in the " << list;
    }

    choose("gender", 1);
    choose("province", 2);
    next();
    player.waitFor("pasteButton");
    const auto record = wire::parse(world.server.db()
                                        .value("SELECT json FROM extra_info WHERE title = 'PublicDataUsers'")
                                        .get<std::string>());
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["Age_Day"], "15");
}

TEST_F(OnboardingJourney, NoMouseRunsOverOnboarding)
{
    player.waitFor("nextButton");
    // The checks run every half second from 295.5 to 310 seconds, on both sides of the five-minute
    // mark.
    world.advance(295s);
    for (int step = 0; step < 30; ++step) {
        world.advance(500ms);
        ASSERT_FALSE(player.sees("mouse"));
    }
}

} // namespace

} // namespace test

/*
 * Follows a device from launch to the home screen against a running server, and checks which
 * account and which state it ends up with. The cases differ in what is left on each side: a save
 * file, a device id, a cloud copy, a linked address or a ban. They are set up by quitting the
 * game, removing its save file, stopping the server or editing its database between launches. Such
 * changes must be in place before the launch that is to meet them.
 */
#include "core/account/profilesync.h"
#include "platform/device/preferences.h"
#include "server/extrainfo/extrainfo.h"
#include "support/earlierversion.h"
#include "support/restclient.h"
#include "support/world.h"

namespace test {

namespace {

class SignInJourney : public testing::Test
{
protected:
    // Waits for the splash to appear before waiting for it to go; otherwise the moment before it
    // is shown could pass for a finished sign-in.
    static void waitUntilSignedIn(Player &player)
    {
        player.waitFor("splash");
        player.waitUntilGone("splash");
    }

    // Reads the server's own row, so a test can tell what was really uploaded from what the game
    // merely holds.
    wire::Json stored(Player &player, const std::string &column)
    {
        return world.server.db().row("SELECT * FROM profiles WHERE id = ?", player.id())[column];
    }

    /// A device whose newest account is linked to an address, and whose save file is gone.
    Player &reinstalled()
    {
        // The linked account is made under the device id that is then planted in the new device's
        // preferences. That has to happen before the launch, so that the game starts under the old
        // id.
        RestClient owner(world.server.url(), "نگار", "old-device");
        owner.linkAddress("negar@example.com");
        Player &player = world.addDevice();
        platform::Preferences(player.options.dataDirectory).setText("DeviceId", "old-device");
        player.launch();
        return player;
    }

    /// A guest whose state reached the server and whose save file is gone.
    Player &reinstalledGuest()
    {
        Player &player = world.addDevice();
        player.launch();
        waitUntilSignedIn(player);
        player.profile().coin = 77;
        player.state().CustomPlayers = {{"امیر"}};
        // Kept for the tests, which compare it with the id after the next launch or use it to edit
        // the server's rows.
        guestId = player.id();
        player.quit();
        // Removed after the quit, so the next launch finds no file. The player comes back not
        // running; the caller changes the server as needed and then launches.
        QFile::remove(player.options.dataDirectory + "/process.velqora");
        return player;
    }

    // Stops after the submit without waiting for an outcome, so it serves a refused address as
    // well as an accepted one.
    static void signInAs(Player &player, const QString &address)
    {
        player.tap("googleButton");
        player.type("addressField", address);
        player.shot("start-local-identity");
        player.tap("signInButton");
        player.waitUntilGone("localIdentity");
        player.tap("submitButton");
    }

    World world;
    int guestId = 0;
};

TEST_F(SignInJourney, AFirstStartRegistersAndAReturnFindsTheSameAccount)
{
    Player &player = world.addDevice();
    player.launch();
    player.shot("start");
    waitUntilSignedIn(player);
    // A copy, since the game is quit and launched again before the values are compared.
    const core::Profile first = player.profile();
    EXPECT_TRUE(first.displayName.startsWith("Gusset_"));
    EXPECT_EQ(first.Level, 1);
    EXPECT_EQ(first.InviteCode.size(), 5);

    player.profile().coin = 77;
    player.state().CustomPlayers = {{"امیر"}};
    player.quit();

    // Without its save file, the device gets its account and its state back from the server.
    QFile::remove(player.options.dataDirectory + "/process.velqora");
    player.launch();
    waitUntilSignedIn(player);
    EXPECT_EQ(player.id(), first.profileId);
    EXPECT_EQ(player.profile().coin, 77);
    EXPECT_EQ(player.state().CustomPlayers.size(), 1);
}

TEST_F(SignInJourney, AFirstSignInThatCannotReadTheCloudCopyWaitsForIt)
{
    Player &player = reinstalledGuest();
    // With the table out of the way the server still runs, but reads of the cloud copy fail.
    // Renaming it back restores the rows untouched, so the retry must find the 77 coins instead of
    // starting the account empty.
    world.server.db().run("ALTER TABLE extra_info RENAME TO extra_info_away");
    player.launch();
    player.waitFor("panel_try");
    world.server.db().run("ALTER TABLE extra_info_away RENAME TO extra_info");
    player.tap("tryAgainButton");
    waitUntilSignedIn(player);
    EXPECT_EQ(player.id(), guestId);
    EXPECT_EQ(player.profile().coin, 77);
    EXPECT_EQ(player.state().CustomPlayers.size(), 1);
}

TEST_F(SignInJourney, ChangesMadeOfflineOutliveAnOlderCloudCopy)
{
    Player &player = world.addPlayer("سارا");
    player.restart();
    // Stopped before the changes, so the quit cannot upload them: the save file has 900 coins and
    // the server an older state.
    world.server.stop();
    player.profile().coin = 900;
    player.state().CustomPlayers = {{"امیر"}};
    player.quit();

    player.launch();
    player.waitFor("panel_try");
    player.shot("start-retry");
    player.press(Qt::Key_Escape);
    player.waitForToast("برای ادامه، دکمه‌ی «تلاش دوباره» را بزنید.");
    world.server.start();
    player.tap("tryAgainButton");
    player.waitForHome();
    EXPECT_EQ(player.profile().coin, 900);
    EXPECT_EQ(player.state().CustomPlayers.size(), 1);
    // The local state must not only win on the device but also replace the older one on the
    // server.
    EXPECT_EQ(stored(player, "coins"), 900);
}

TEST_F(SignInJourney, ACloudCopyNewerThanTheSaveFileWins)
{
    Player &player = world.addPlayer("سارا");
    player.profile().coin = 640;
    // Uploads the 640 coins while the game keeps running. The short wait lets the request arrive,
    // and the kill then takes the place of an orderly quit, leaving the cloud copy ahead of the
    // save file.
    player.services().sync.SendRequestOnQuit();
    world.advance(100ms);
    player.kill();

    player.launch();
    player.waitForHome();
    EXPECT_EQ(player.profile().coin, 640);
}

TEST_F(SignInJourney, ACloudCopyOfAnEarlierVersionKeepsThePetsProgressAndIsWrittenBackUnderThePresentKeys)
{
    Player &player = reinstalledGuest();
    server::Database &db = world.server.db();
    // Reads the server's copy afresh at each call, so the same lambda serves before the launch and
    // after the quit.
    const auto copy = [&] { return *wire::parse(server::readExtraInfo(db, guestId, "Data").value()); };
    const auto key = [](const char *name) { return core::DataKeeper::jsonKey(name); };
    wire::Json older = copy();
    // Day 3 with two tasks, the second at progress 4: values that a reset mission would not show.
    older[key("petMission")] = wire::toJson(core::DailyMissionPet{3, {{1, 0}, {2, 4}}});
    older[key("TimeMissionPet")] = "05/04/2024 10:20:30 AM";
    server::writeExtraInfo(db, guestId, "Data", wire::dump(asEarlierVersion(older)));

    player.launch();
    waitUntilSignedIn(player);
    const core::DataKeeper &state = player.state();
    EXPECT_EQ(state.petMission.Day, 3);
    ASSERT_EQ(state.petMission.task.size(), 2);
    EXPECT_EQ(state.petMission.task[1].task, 4);
    EXPECT_EQ(state.TimeMissionPet, "05/04/2024 10:20:30 AM");
    player.quit();
    // Checked after the quit, once the game has sent its state back.
    EXPECT_TRUE(underPresentKeys(copy()));
    EXPECT_EQ(copy()[key("petMission")], older[key("petMission")]);
}

TEST_F(SignInJourney, ALinkedAccountNeedsItsOwnAddress)
{
    Player &player = reinstalled();
    player.waitFor("panel_Login");
    player.shot("start-login");
    player.press(Qt::Key_Escape);
    player.waitForToast("«ورود به حسابم» یا «شروع با حساب تازه» را بزنید.");
    player.tap("loginButton");
    signInAs(player, "other@example.com");
    EXPECT_EQ(player.text("text_msg1"), "جیمیل وارد شده وجود ندارد");
    player.shot("start-login-refused");

    player.tap("googleButton");
    player.type("addressField", "");
    for (int i = 0; i < 20; ++i)
        player.press(Qt::Key_Backspace);
    player.type("addressField", "negar@example.com");
    // Confirms with the Return key, where the first attempt used the button.
    player.press(Qt::Key_Return);
    player.waitUntilGone("localIdentity");
    player.tap("submitButton");
    waitUntilSignedIn(player);
    EXPECT_EQ(player.profile().displayName, "نگار");
}

TEST_F(SignInJourney, GivingUpTheLoginMakesAFreshGuest)
{
    Player &player = reinstalled();
    player.tap("guestButton");
    waitUntilSignedIn(player);
    EXPECT_TRUE(player.profile().displayName.startsWith("Gusset_"));
}

TEST_F(SignInJourney, ABannedOrMovedAccountStopsAtTheBanPanel)
{
    Player &player = world.addPlayer("سارا");
    // The second change lifts the ban as well, so that the foreign device alone must bring up the
    // panel.
    for (const char *change :
         {"UPDATE profiles SET is_banned = 1", "UPDATE profiles SET is_banned = 0, device = 'A|B|C|9'"}) {
        player.quit();
        world.server.db().run(change);
        player.launch();
        player.waitFor("panel_haker");
        // The panel has to stay: two seconds on, the start must not have moved past it.
        world.advance(2s);
        player.shot("start-banned");
        EXPECT_TRUE(player.sees("panel_haker"));
    }
}

TEST_F(SignInJourney, AFirstSignInToAnAccountOfAnotherDeviceMakesAFreshGuest)
{
    Player &player = reinstalledGuest();
    // Unlike the test above, the save file is gone here, so the device holds nothing of the moved
    // account and gets a new guest instead of the ban panel.
    world.server.db().run("UPDATE profiles SET device = 'A|B|C|9' WHERE id = ?", guestId);
    player.launch();
    waitUntilSignedIn(player);
    EXPECT_NE(player.id(), guestId);
    EXPECT_TRUE(player.profile().displayName.startsWith("Gusset_"));
    EXPECT_EQ(player.profile().coin, 0) << "The moved account's state stays with it";
    EXPECT_TRUE(player.state().CustomPlayers.isEmpty());
}

TEST_F(SignInJourney, TheBackKeyOffersToLeaveOnlyAtHome)
{
    Player &player = world.addPlayer("سارا");
    // The drawer closes first.
    player.tap("menuButton");
    player.waitFor("faqButton");
    player.press(Qt::Key_Escape);
    player.waitUntilGone("faqButton");
    // Gives a late panel time to show up, as the absence checked next would otherwise prove
    // little.
    world.advance(1s);
    EXPECT_FALSE(player.sees("panel_Activity"));

    player.press(Qt::Key_Escape);
    player.waitFor("panel_Activity");
    player.shot("leave-the-app");
    player.tap("closeButton");
    player.waitUntilGone("panel_Activity");

    // So does a panel with a close button, before the screen below it hears the key.
    player.tap("startButton");
    player.tap("help2");
    player.waitFor("helpPanel");
    player.press(Qt::Key_Escape);
    player.waitUntilGone("helpPanel");
    world.advance(1s);
    // The list is searched for a whole entry, hence the full sentence; the wait below makes do
    // with its beginning.
    EXPECT_FALSE(player.toasts.contains(
        "برای بستن صفحه، دکمه‌ی بستن بالا را بزنید."));
    player.press(Qt::Key_Escape);
    player.waitForToast("برای بستن صفحه");
    EXPECT_FALSE(player.sees("panel_Activity"));
}

} // namespace

} // namespace test

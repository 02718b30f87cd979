/*
 * Plays the settings screen and the update panels from start to end, with the game and its server
 * both real enough to be read from the test. The settings tests share one address, so that
 * accounts can compete for it, and mostly go from linking to backing up to restoring, since each
 * step needs the one before. They check both what the player sees and what the server's database
 * holds. The update tests arrange a version on the server before the game starts and follow the
 * panel that it brings.
 */
#include "core/notices/messages.h"
#include "core/ports/ports.h"
#include "core/ports/rewards.h"
#include "menu/menucanvastransition.h"
#include "platform/device/device.h"
#include "platform/device/lifecycle.h"
#include "platform/stage/stage.h"
#include "server/operator/commands.h"
#include "server/releases/releases.h"
#include "support/restclient.h"
#include "support/world.h"

namespace test {

namespace {

// The plus sign and the question mark have a meaning of their own in a URL, so the address arrives
// whole only if it is escaped on the way.
constexpr char address[] = "sara+game?@example.com";

/// Notes what is granted, and the profile that would be saved with it.
struct RewardLedger : core::Rewards {
    // Takes the place of the game's own rewards, so grants are noted here and not paid. The port
    // keeps this pointer, so the ledger has to live as long as the game may grant through it.
    explicit RewardLedger(Player &player) : live(player.profile()) { player.services().ports.rewards = this; }

    void grantCoins(int count) override
    {
        coins += count;
        // Copies the profile at the moment of the grant. A flag that the game sets only afterwards
        // is missing from the copy, which is how the tests see whether both would be saved
        // together.
        saved = live;
    }
    void grantPlus(int) override {}
    int creditPlus(int) override { return 0; }
    void setXP(int count) override { xp += count; }

    const core::Profile &live;
    core::Profile saved;
    int coins = 0;
    int xp = 0;
};

class SettingsJourney : public testing::Test
{
protected:
    /// A player who has had the reward for linking, so that the settings stay open.
    Player &addVeteran(const QString &name, int coins = 500)
    {
        return world.addPlayer(name, [coins](core::DataKeeper &state) {
            state.Profile.Emailcoin = true;
            state.Profile.coin = coins;
        });
    }

    static void openSettings(Player &player) { player.menu().open(menu::screens::settings); }

    // Needs the sign-in panel to be open already, whichever button led to it. Waiting until it is
    // gone keeps the next tap from landing on it.
    static void signIn(Player &player)
    {
        player.type("addressField", address);
        player.tap("signInButton");
        player.waitUntilGone("localIdentity");
    }

    // Returns once the link is confirmed. A veteran's settings are still open then, so a backup or
    // a restore can follow directly.
    static void link(Player &player)
    {
        openSettings(player);
        player.tap("btn_login");
        signIn(player);
        player.waitForToast("ایمیل با موفقیت ثبت شد");
    }

    // Needs open settings and a signed-in player. Otherwise the tap leads to a panel and the
    // message does not come.
    static void backUp(Player &player)
    {
        player.tap("backupButton");
        player.waitForToast("ذخیره اطلاعات با موفقیت");
    }

    /// Binds the player's account to its installation, described as given.
    void bindHere(Player &player, const QString &description)
    {
        // Written straight to the database, so a test can choose a description that the game would
        // not send.
        world.server.db().run("UPDATE profiles SET device_id = ?, device = ? WHERE id = ?",
                              player.services().device.id().toStdString(), description.toStdString(),
                              player.id());
    }

    /// As the game's own registration leaves it.
    void bindHere(Player &player) { bindHere(player, player.services().device.GetDeviceInfo().joined()); }

    // Yields null when no account holds the address.
    wire::Json holder()
    {
        return world.server.db().value("SELECT id FROM profiles WHERE login_email = ?", address);
    }

    World world;
};

TEST_F(SettingsJourney, ABackupIsRestoredOnASecondDeviceAndOutlivesARestart)
{
    Player &old = addVeteran("سارا", 1234);
    const int account = old.id();
    // Custom questions lie outside the profile, so they show that the backup carries the rest of
    // the state too.
    old.state().CustomQuestions = {{"آخرین دروغت چی بود؟", false, true}};
    link(old);
    backUp(old);
    old.shot("settings-linked");
    old.kill();

    // Another name and other coins, so that a restore that changed nothing could not pass.
    Player &fresh = addVeteran("مهمان", 25);
    // Describes the account's installation as another phone, so that the restore meets an account
    // that belongs elsewhere.
    world.server.db().run("UPDATE profiles SET device = 'Old|Phone|X|9' WHERE id = ?", account);
    link(fresh);
    fresh.tap("restoreButton");
    fresh.waitForToast("بازیابی اطلاعات با موفقیت");
    // A restore starts the game over. Waiting for the splash first keeps waitForHome from being
    // content with the home screen of before.
    fresh.waitFor("splash");
    fresh.waitForHome();

    // The first pass checks the restored state and the second checks it after a restart. The last
    // restart leaves a new run for the steps below.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(fresh.id(), account);
        EXPECT_EQ(fresh.profile().displayName, "سارا");
        EXPECT_EQ(fresh.profile().email, address);
        EXPECT_EQ(fresh.profile().coin, 1234);
        EXPECT_EQ(fresh.state().CustomQuestions.value(0).Statement, "آخرین دروغت چی بود؟");
        fresh.restart();
    }

    // This run holds no sign-in yet.
    openSettings(fresh);
    fresh.tap("backupButton");
    // The backup goes on by itself after the sign-in, with no second tap.
    signIn(fresh);
    fresh.waitForToast("ذخیره اطلاعات با موفقیت");
}

TEST_F(SettingsJourney, AnInstallationWhoseAccountIsRestoredElsewhereStopsAtTheBanPanel)
{
    Player &first = addVeteran("سارا");
    bindHere(first);
    link(first);
    backUp(first);
    // Checked before the account moves, so that the ban panel seen later can only be due to the
    // restore.
    first.restart();
    ASSERT_FALSE(first.sees("panel_haker")) << "an installation stays itself across restarts";
    first.quit();

    Player &second = addVeteran("مهمان");
    bindHere(second);
    link(second);
    second.tap("restoreButton");
    second.waitForToast("بازیابی اطلاعات با موفقیت");
    second.waitFor("splash");
    second.waitForHome();
    // The new holder must also pass the check at its own start, not only in the run that restored.
    second.restart();

    // The first installation still has its old save, with the same account id, but the account is
    // now bound to the second.
    first.launch();
    first.waitFor("panel_haker");
    first.shot("start-moved");
    EXPECT_TRUE(first.sees("panel_haker"));
    EXPECT_EQ(second.id(), first.id());
    EXPECT_FALSE(second.sees("panel_haker"));
}

TEST_F(SettingsJourney, AnAccountRestoredByAnInstallationOlderThanItsDescriptionIsBoundToIt)
{
    // Both accounts registered when every installation described itself alike, which left them no
    // description of their installation.
    Player &first = addVeteran("سارا");
    const int account = first.id();
    bindHere(first, "");
    link(first);
    backUp(first);
    first.quit();

    Player &second = addVeteran("مهمان");
    bindHere(second, "");
    link(second);
    second.tap("restoreButton");
    second.waitForToast("بازیابی اطلاعات با موفقیت");
    second.waitFor("splash");
    second.waitForHome();
    EXPECT_EQ(second.id(), account);

    // The account had no description to compare, yet its first installation is turned away once
    // the second has restored it.
    first.launch();
    first.waitFor("panel_haker");
    second.restart();
    EXPECT_FALSE(second.sees("panel_haker"));
}

TEST_F(SettingsJourney, AnotherAccountsBackupIsOverwrittenOnlyWhenThePlayerAgrees)
{
    // A bare client, not a running game, holds the address beforehand.
    RestClient former(world.server.url(), "former");
    former.linkAddress(address);
    Player &player = addVeteran("سارا");
    // Linking succeeds although another account holds the address. The conflict comes up only with
    // the backup.
    link(player);

    player.tap("backupButton");
    player.waitFor("Panel_login");
    world.advance(2s);
    player.shot("settings-overwrite");
    player.tap("cancelButton");
    player.waitUntilGone("Panel_login");
    // Opening the panel and cancelling must leave the address where it was.
    EXPECT_EQ(holder(), former.id);

    player.tap("backupButton");
    player.tap("overwriteButton");
    player.waitForToast("ذخیره اطلاعات با موفقیت");
    EXPECT_EQ(holder(), player.id());

    player.waitUntilGone("Panel_login");
    player.tap("btn_signout");
    // The server lets go of the address some time after the tap, and a restore asked for earlier
    // could still find it.
    world.waitFor([&] { return holder().is_null(); });
    player.tap("restoreButton");
    player.waitForToast("ایمیلی به حساب شما وصل نیست");
}

TEST_F(SettingsJourney, NoSuccessIsReportedWithoutTheCloudCopy)
{
    Player &player = addVeteran("سارا");
    link(player);
    server::Database &db = world.server.db();
    db.run("DELETE FROM extra_info WHERE title = 'Data'");
    // From here each insert into the table fails, so the server cannot store a copy. The existing
    // one is deleted first, which leaves nothing to restore either.
    db.run("CREATE TRIGGER full BEFORE INSERT ON extra_info BEGIN SELECT RAISE(ABORT, 'full'); END");

    player.tap("backupButton");
    player.waitForToast("خطا در ارتباط با سرور");
    // A value found in no backup, to show that a failed restore leaves the profile alone.
    player.profile().coin = 77;
    player.tap("restoreButton");
    player.waitForToast("پیدا نشد");
    EXPECT_EQ(player.profile().coin, 77);

    // A check that answers neither way is a failure too.
    const QString token = std::exchange(player.profile().Token, "refused");
    player.tap("restoreButton");
    player.waitForToast(core::messages::serverError);
    player.profile().Token = token;

    db.run("DROP TRIGGER full");
    // Quitting syncs, so a copy appears only if the failures above have not left the sync switched
    // off.
    player.quit();
    EXPECT_TRUE(db.exists("SELECT 1 FROM extra_info WHERE title = 'Data'")) << "The sync must be on again";
}

TEST_F(SettingsJourney, TheSwitchesLastAndTheFirstLinkPays)
{
    // Not a veteran, so this link is the first one, which pays and closes the settings.
    Player &player = world.addPlayer("سارا");
    openSettings(player);
    player.tap("musicMark/switch");
    player.shot("settings");
    player.tap("moreGamesButton");
    EXPECT_EQ(world.browser.opened.value(0).toString().toStdString(), world.settings.bazaarDeveloperUrl);

    RewardLedger ledger(player);
    link(player);
    player.waitUntilGone(menu::screens::settings);
    EXPECT_EQ(std::pair(ledger.coins, ledger.xp), std::pair(10, 3));
    // The flag was already set when the coins were granted. Saved together, they leave no moment
    // in which the reward could be had again.
    EXPECT_TRUE(ledger.saved.Emailcoin);

    player.restart();
    EXPECT_TRUE(player.state().MusicMute);
    EXPECT_FALSE(player.state().SoundEffectsMute);
    EXPECT_EQ(player.profile().email, address);
}

TEST_F(SettingsJourney, TheHiddenButtonsShareOneCount)
{
    Player &player = world.addPlayer("سارا");
    const auto tap = [&](const char *button, int times) {
        // Taps exactly as often as asked, and not at all for 0.
        while (times-- > 0)
            player.tap(button);
        world.advance(100ms);
    };
    // Both screens are hidden so that the next round of taps starts anew.
    const auto reopen = [&] {
        player.services().stage.hide(menu::screens::adminConsole);
        player.services().stage.hide(menu::screens::settings);
        openSettings(player);
    };

    openSettings(player);
    tap("adminButton", 10);
    // The right is given only after ten taps without it. One more tap there and nine on the other
    // button still open nothing.
    server::setAdministrator(world.server.db(), player.id(), true);
    tap("adminButton", 1);
    tap("hiddenButton", 9);
    EXPECT_FALSE(player.menu().admin || player.menu().consoleAsksPassword);
    tap("hiddenButton", 1);
    EXPECT_TRUE(player.menu().consoleAsksPassword);

    reopen();
    // Nine taps on one button and one on the other add up to ten. The last button decides:
    // adminButton opens the console for an administrator, hiddenButton asks for the password.
    tap("hiddenButton", 9);
    tap("adminButton", 1);
    EXPECT_TRUE(player.menu().admin);
    EXPECT_FALSE(player.menu().consoleAsksPassword);
}

TEST(UpdateJourney, ANewVersionPaysOnceAndANewerOneIsOffered)
{
    World world;
    // A saved version of 0 is older than the running one, which brings up the panel with the news.
    Player &player = world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.VersionName = 0; });
    player.waitFor("panelGetCoin");
    player.shot("update-whats-new");
    // Put in place before the tap, as the grant comes with it.
    RewardLedger ledger(player);
    player.tap("getCoinButton");
    EXPECT_EQ(std::pair(ledger.coins, ledger.xp), std::pair(15, 2));
    // The new version is recorded along with the coins, so the next start has nothing left to pay.
    EXPECT_EQ(ledger.saved.VersionName, world.settings.versionCode);
    player.restart();
    EXPECT_FALSE(player.sees("panelGetCoin"));

    // Set between two runs, so the restart finds it. Even with force at 1, this offer can be put
    // off.
    server::setGlobalEntry(
        world.server.db(), "direct",
        R"({"description": "سوال‌های تازه$بطری‌های جدید", "versioncode": 2, "force": 1})");
    player.restart();
    player.shot("update-offer");
    player.tap("Btn_later");
    player.waitUntilGone("panelUpdate");
}

TEST(UpdateJourney, AForcedUpdateLeadsOnlyToTheStore)
{
    wire::Settings settings;
    // The market has to be chosen before the World is built from these settings.
    settings.market = "Myket";
    World world(settings);
    // A list without releases is refused with an exception. The valid list that follows brings the
    // forced update.
    EXPECT_THROW(server::setReleaseList(world.server.db(), R"({"releases": []})"), std::runtime_error);
    server::setReleaseList(world.server.db(), R"({"releases": [{"versions": [{"versionCode": 2,
        "versionNumber": "1.1000", "translationInfos": [{"description": "<p>چت سریع‌تر</p>"}]}]}]})");

    Player &player = world.addPlayer("سارا");
    // The paragraph tags are gone and the text stands as a list item.
    EXPECT_EQ(player.text("addText"), "- چت سریع‌تر");
    // Escape must not get past the panel. It only brings the message that asks for the update
    // button.
    player.press(Qt::Key_Escape);
    player.waitForToast("برای ادامه، دکمه‌ی «به‌روزرسانی» را بزنید.");
    player.shot("update-forced");
    EXPECT_FALSE(player.sees("Btn_later"));

    bool ended = false;
    // Connected before the tap, so that the signal cannot be missed.
    QObject::connect(&player.services().lifecycle, &platform::Lifecycle::finished, [&] { ended = true; });
    player.tap("updateButton");
    world.waitFor([&] { return ended; }, "the game to end");
    EXPECT_EQ(world.browser.opened.value(0).toString().toStdString(), settings.myketUrl);
}

} // namespace

} // namespace test

/*
 * Plays moderation from end to end: players run the real screens against a server within the
 * test's world, and an administrator handles their reports, photos and transfers. The helpers of
 * the fixture bring players into position, by taps or by rows written straight into the database.
 * The tests then check both sides, what the screens show and what the database holds. Since
 * replies arrive after a tap, a step waits for its visible result before the next one relies on
 * it.
 */
#include "core/clock/serverclock.h"
#include "core/keyboard/keysmanger.h"
#include "core/ports/profilecards.h"
#include "menu/menucanvastransition.h"
#include "platform/stage/stage.h"
#include "server/operator/commands.h"
#include "social/screenids.h"
#include "support/items.h"
#include "support/world.h"
#include "wire/crypto.h"

#include <QPainter>
#include <QQuickItem>

namespace test {

namespace {

constexpr char password[] = "shab-e-yalda";
constexpr char salt[] = "k3x9-pq2m-zz8";

// The digest is the SHA-256, in hex, of the salt followed by the password. Only salt and digest
// enter the settings, and the order of the two must match the one used when a typed password is
// checked.
wire::Settings withPassword()
{
    wire::Settings settings;
    settings.adminSalt = salt;
    const std::string salted = std::string(salt).append(std::string_view(password));
    settings.adminDigest = wire::toHex(wire::sha256(salted));
    return settings;
}

class AdminJourney : public testing::Test
{
protected:
    // Grants the right in the server's database and only then opens the console with ten taps. The
    // wait for the reports button ends the helper once the console is usable.
    Player &addAdministrator()
    {
        Player &mina = world.addPlayer("مینا");
        server::setAdministrator(world.server.db(), mina.id(), true);
        mina.menu().open(menu::screens::settings);
        for (int tap = 0; tap < 10; ++tap)
            mina.tap("adminButton");
        mina.waitFor("reportsButton");
        return mina;
    }

    // Returns only when the player's own entry stands among those online, so that what is said
    // next is said in the room.
    void enterPublic(Player &player)
    {
        player.menu().gate.OnChatButton();
        player.tap("publicRoom1");
        player.waitFor("online" + QString::number(player.id()));
    }

    /// Reports from one player on another, "گزارش 0" first.
    void fileReports(int count)
    {
        Player &sara = world.addPlayer("سارا");
        Player &amir = world.addPlayer("امیر");
        // All rows carry the same creation time. Texts count from 0 and rows on screen from 1, so
        // row 51 first shows report 50.
        for (int report = 0; report < count; ++report) {
            world.server.db().run("INSERT INTO reports (reporter_id, reported_id, description, created_at) "
                                  "VALUES (?, ?, ?, 0)",
                                  sara.id(), amir.id(), "گزارش " + std::to_string(report));
        }
    }

    void say(Player &player, const QString &text)
    {
        player.type("massageInput", text);
        player.tap("sendButton");
        // The keyboard is closed so that it does not cover what the next step taps, and the half
        // second gives the message time to reach the others.
        player.services().keyboard.btnclose();
        world.advance(500ms);
    }

    void uploadPhoto(Player &player)
    {
        QImage photo(400, 400, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        // The painter is a temporary that ends with this statement, so the picture is finished
        // before it is stored.
        QPainter(&photo).fillRect(100, 100, 200, 200, Qt::yellow);
        player.keepPicture("photo.png", photo);

        player.menu().open(menu::screens::ownProfile);
        // The tab is tapped only when the button is not already in sight.
        if (!player.sees("choosePhotoButton"))
            player.tap("category3");
        player.tap("choosePhotoButton");
        player.tap("galleryButton");
        player.tap("galleryPicture0");
        player.tap("cropButton");
        player.waitForToast("منتظر تایید توسط ادمین");
        player.tap("panel_Profile/backButton");
        // Waiting for the panel to go lets a second upload start from a closed profile.
        player.waitUntilGone("panel_Profile");
    }

    wire::Json value(const char *sql, int id) { return world.server.db().value(sql, id); }

    // Each test gets a fixture of its own, and with it a fresh world and database.
    World world{withPassword()};
};

// Follows one offence and two photos through the console, each step building on the state the last
// one left. Sara and Amir stay connected throughout, so the effects of a decision are seen on
// their screens too.
TEST_F(AdminJourney, AReportEndsInABlockAndAPhotoInItsApproval)
{
    Player &sara = world.addPlayer("سارا");
    Player &amir = world.addPlayer("امیر");
    enterPublic(amir);
    enterPublic(sara);
    say(sara, "سلام امیر");
    sara.services().ports.profileCards->OpenFreindsPanel({.ProfileId = amir.id()},
                                                         core::ProfileCards::Origin::List);
    sara.tap("reportButton");
    sara.tap("confirmButton");
    sara.waitForToast("تخلف ثبت شد");
    sara.services().stage.hide(social::screens::card);

    Player &mina = addAdministrator();
    // An administrator known to the server is not asked for the password.
    EXPECT_FALSE(mina.sees("inputname"));
    mina.shot("admin-console");
    mina.tap("reportsButton");
    EXPECT_EQ(mina.text("report0/playerText"), "امیر");
    EXPECT_EQ(mina.text("CountReport"), "تعداد : 1");
    EXPECT_EQ(mina.text("PageReport"), "1 تا 1");
    mina.shot("admin-reports");
    // A purge takes the rows of the open list, and its counters go with them.
    mina.tap("purgeReportsButton");
    mina.waitForToast("کل گزارش ها پاک شد");
    EXPECT_FALSE(mina.sees("report0"));
    EXPECT_FALSE(mina.sees("CountReport"));
    // Opening the list again brings the report back: the purge emptied the view, but this report
    // is still on the server and can be blocked.
    mina.tap("reportsButton");
    mina.waitFor("report0");
    mina.tap("report0/blockButton");
    mina.waitForToast("تخلف ثبت شد");
    mina.waitUntilGone("report0");
    EXPECT_EQ(mina.text("CountReport"), "تعداد : 0");
    EXPECT_EQ(mina.text("PageReport"), "1 تا 0") << "As a list without reports reads";
    mina.shot("admin-reports-done");

    // Amir's word no longer reaches the room, and the chat's door tells him why.
    say(amir, "هنوز اینجام");
    // The half second that say lets pass comes first, so this is not merely too early to see the
    // message.
    EXPECT_FALSE(sara.seesText("هنوز اینجام"));
    amir.tap("backButton");
    amir.menu().gate.OnChatButton();
    amir.tap("publicRoom1");
    amir.waitFor("blockTime");

    uploadPhoto(amir);
    mina.tap("photosButton");
    mina.waitFor("photo0");
    // The row appears before its picture has loaded, and the screenshot needs both.
    world.waitFor([&] { return mina.find("photo0/avatar")->property("loaded").toBool(); }, "the photo");
    EXPECT_EQ(mina.text("CountReport"), "تعداد : 1");
    mina.shot("admin-photos");
    mina.tap("photo0/approveButton");
    mina.waitForToast("عکس تایید شد");
    mina.waitUntilGone("photo0");
    EXPECT_EQ(mina.text("CountReport"), "تعداد : 0");
    amir.waitForToast("عکس پروفایل شما تایید شد");

    const std::string picture = value("SELECT picture FROM profiles WHERE id = ?", amir.id());
    // The stored address must start with the server's own, as the players' devices fetch the
    // picture from there.
    EXPECT_TRUE(picture.starts_with(world.server.url().toStdString())) << picture;
    // A restart makes the client learn its picture anew, so the check below does not read a value
    // left in memory.
    amir.restart();
    EXPECT_EQ(amir.services().server.AvatarUrl.toStdString(), picture);
    amir.menu().open(menu::screens::ownProfile);
    amir.tap("category3");
    amir.waitFor("previewImage");

    // A second photo is refused: the owner hears of it, and the approved one stays.
    amir.tap("panel_Profile/backButton");
    amir.waitUntilGone("panel_Profile");
    uploadPhoto(amir);
    mina.tap("photosButton");
    mina.waitFor("photo0");
    // Drops the toasts of the approval, so that the empty list expected below speaks of the
    // refusal alone.
    mina.toasts.clear();
    mina.tap("photo0/rejectButton");
    amir.waitForToast("عکس پروفایل شما رد شد");
    mina.waitUntilGone("photo0");
    EXPECT_EQ(mina.toasts, QStringList()) << "A refusal is told to its owner only";
    EXPECT_EQ(value("SELECT picture FROM profiles WHERE id = ?", amir.id()), picture);
    // The refused photo leaves the queue as well, not only the screen.
    EXPECT_EQ(value("SELECT count(*) FROM pending_photos WHERE profile_id = ?", amir.id()), 0);

    // Counted before the cleaning, so that the 0 afterwards proves a deletion.
    EXPECT_EQ(value("SELECT count(*) FROM room_messages WHERE author_id = ?", sara.id()), 1);
    mina.tap("hiddenPanel/backButton");
    mina.services().stage.hide(menu::screens::settings);
    mina.tap("menuButton");
    mina.tap("cleanChatButton");
    mina.waitForToast("کلیه چت روه ها پاک شد");
    EXPECT_EQ(value("SELECT count(*) FROM room_messages WHERE author_id = ?", sara.id()), 0);
}

// Of 60 reports the second page shows numbers 51 to 60. A delete and a block shorten the range to
// 59 and then 58, while the numbers go on from 51 without a gap.
TEST_F(AdminJourney, TheRowsOfAPageKeepTheNumbersOfItsRangeAsReportsGo)
{
    fileReports(60);
    const auto number = [](Player &player, int row) {
        return player.waitFor("report" + QString::number(row)).property("number").toInt();
    };

    Player &mina = addAdministrator();
    mina.tap("reportsButton");
    mina.waitFor("report0");
    mina.tap("nextPageButton");
    world.waitFor([&] { return mina.text("PageReport") == "51 تا 60"; }, "the second page");
    EXPECT_EQ(number(mina, 0), 51);

    // The first row goes, and the rest move up into its number as the range closes up.
    mina.tap("report0/deleteButton");
    world.waitFor([&] { return mina.text("PageReport") == "51 تا 59"; }, "the range after the delete");
    // Report 50 was deleted, so report 51 now stands in row 51.
    EXPECT_EQ(mina.text("report0/massgae"), "گزارش 51");
    EXPECT_EQ(number(mina, 0), 51);
    EXPECT_EQ(number(mina, 1), 52);
    // The second row holds report 52. All reports are about the same player, yet blocking him
    // takes only this row, and report 53 moves into number 52.
    mina.tap("report1/blockButton");
    mina.waitForToast("تخلف ثبت شد");
    world.waitFor([&] { return mina.text("PageReport") == "51 تا 58"; }, "the range after the block");
    EXPECT_EQ(number(mina, 1), 52);
    EXPECT_EQ(mina.text("report1/massgae"), "گزارش 53");
}

// With 120 reports the second page starts out full, holding reports 50 to 99. Deleting the first
// must draw in report 100, which keeps the range at 51 to 100 while the total falls to 119.
TEST_F(AdminJourney, AReportHandledOnAPageBeforeTheLastLetsTheNextOneMoveUpIntoThePage)
{
    fileReports(120);

    Player &mina = addAdministrator();
    mina.tap("reportsButton");
    mina.waitFor("report0");
    mina.tap("nextPageButton");
    world.waitFor([&] { return mina.text("PageReport") == "51 تا 100"; }, "the second page");

    // The first report of the third page moves up into the second, or no page would ever show it.
    auto *rows = mina.waitFor("reportContent").property("rows").value<QAbstractItemModel *>();
    const auto last = [&](const QByteArray &role) {
        return rows->index(rows->rowCount() - 1, 0).data(rows->roleNames().key(role));
    };
    mina.tap("report0/deleteButton");
    world.waitFor([&] { return last("description").toString() == "گزارش 100"; },
                  "the next report on the page");
    EXPECT_EQ(mina.text("report0/massgae"), "گزارش 51");
    EXPECT_EQ(last("number").toInt(), 100);
    EXPECT_EQ(mina.text("PageReport"), "51 تا 100");
    EXPECT_EQ(mina.text("CountReport"), "تعداد : 119");
    mina.tap("nextPageButton");
    // The third page starts with 101, so report 100 is not shown twice.
    world.waitFor([&] { return mina.text("report0/massgae") == "گزارش 101"; }, "the third page");
}

// One photo more than the list takes at once: 51 wait, 50 are listed, and refusing one must let
// the last come in.
TEST_F(AdminJourney, APhotoReviewedWhileMoreWaitLetsTheNextOneIntoTheList)
{
    for (int photo = 0; photo < 51; ++photo) {
        const std::string name = "waiting" + std::to_string(photo);
        // ?1 is bound once and used twice, so the invite code equals the name and differs from
        // profile to profile.
        world.server.db().run("INSERT INTO profiles (name, invite_code) VALUES (?1, ?1)", name);
        world.server.db().run("INSERT INTO pending_photos (profile_id, path) "
                              "SELECT id, 'photos/' || name || '.jpg' FROM profiles WHERE name = ?",
                              name);
    }

    Player &mina = addAdministrator();
    mina.tap("photosButton");
    mina.waitFor("photo0");
    auto *rows = mina.waitFor("avatarContent").property("rows").value<QAbstractItemModel *>();
    EXPECT_EQ(rows->rowCount(), 50);
    mina.tap("photo0/rejectButton");
    // The count is awaited first. The list has 50 rows before the refusal too, so the row count
    // alone would be satisfied at once.
    world.waitFor([&] { return mina.text("CountReport") == "تعداد : 50"; }, "the count after the review");
    world.waitFor([&] { return rows->rowCount() == 50; }, "the photo that waited beyond the list");
}

// Checks how left-to-right addresses are drawn inside right-to-left text when the text is cut in
// the middle of one.
TEST_F(AdminJourney, AReportCutOnItsLastLineKeepsItsAddressesInOrder)
{
    Player &sara = world.addPlayer("سارا");
    Player &amir = world.addPlayer("امیر");
    sara.services().ports.profileCards->OpenFreindsPanel({.ProfileId = amir.id()},
                                                         core::ProfileCards::Origin::List);
    sara.tap("reportButton");
    sara.tap("confirmButton");
    sara.waitForToast("تخلف ثبت شد");
    // Cut on its third line, which starts inside the first address.
    world.server.db().run("UPDATE reports SET description = ?",
                          "گزارش شماره 1: فحاشی در چت http://127.0.0.1:28500/ و support@velqora.example.");

    Player &mina = addAdministrator();
    mina.tap("reportsButton");
    QQuickItem &report = mina.waitFor("report0/massgae");
    mina.shot("admin-report-cut");
    // The checks below rest on this layout, so another line count stops the test here.
    ASSERT_EQ(report.property("lineCount").toInt(), 3);
    EXPECT_TRUE(readsAsCut(report)) << cutMark(report).toStdString();
    // The first address opens on the second line and goes on into the third, which is cut.
    const auto lineOf = [&report, shown = report.property("text").toString()](const QString &part) {
        const QRectF drawn = drawnCharacters(report, shown.indexOf(part), 1).value(0);
        return drawn.height() > 0 ? qRound(drawn.top() / drawn.height()) : -1;
    };
    ASSERT_EQ(lineOf("http"), 1);
    ASSERT_EQ(lineOf("127."), 2);
    EXPECT_TRUE(drawsAsWritten(report, "127.0.0.1:28500/"));
}

// Two transfers wait: Amir's coins for Sara and one from Sara to Amir. The first is approved and
// claimed; the second gets its sender banned, and the ban is later lifted.
TEST_F(AdminJourney, TransfersAreApprovedAndTheirSendersBannedAndFreed)
{
    Player &sara = world.addPlayer("سارا");
    Player &amir = world.addPlayer("امیر");
    server::Database &db = world.server.db();
    const char *transfer =
        "INSERT INTO transfers (sender_id, receiver_id, kind, amount, status) VALUES (?, ?, 0, ?, ?)";
    db.run(transfer, amir.id(), sara.id(), 120, 0);
    db.run(transfer, sara.id(), amir.id(), 50, 2);
    db.run("INSERT INTO scores (owner_id, game, day, score) VALUES (?, 1, '2001-01-01', 9)", sara.id());

    Player &mina = addAdministrator();
    mina.tap("transfersButton");
    EXPECT_EQ(mina.text("transfer0/amountText"), "120 " + QString("🪙"));
    // Sara's row was stored with another status, and the console marks it as an invitation.
    EXPECT_TRUE(mina.waitFor("transfer1").property("invitation").toBool());
    mina.shot("admin-transfers");
    mina.tap("transfer0/approveButton");
    mina.waitForToast("رکورد ثبت شد");
    // With the approved row gone, Sara's transfer has moved up to be transfer0, so this bans her
    // and not Amir.
    mina.tap("transfer0/banButton");
    mina.waitForToast("کاربر بن شد");
    mina.waitUntilGone("transfer0");
    // No transfer is left with a status other than 1, so neither would come back when the list is
    // opened again.
    EXPECT_EQ(db.value("SELECT count(*) FROM transfers WHERE status <> 1"), 0);

    // Sara's running session still lets her claim the approved coins; the ban meets her at the
    // next launch.
    sara.menu().open(menu::screens::ownProfile);
    sara.tap("profileTab2");
    sara.tap("gift0/claimButton");
    sara.waitForToast("دریافتی انجام شد");
    sara.quit();
    sara.launch();
    sara.waitFor("panel_haker");

    mina.tap("bannedButton");
    EXPECT_EQ(mina.text("banned0/nameText"), "سارا");
    mina.shot("admin-banned");
    mina.tap("banned0/unbanButton");
    mina.waitForToast("کاربر آزاد شد");
    mina.waitUntilGone("banned0");
    // Lifting the ban shows at a launch too, which now leads home.
    sara.quit();
    sara.launch();
    sara.waitForHome();

    mina.tap("purgeBoardsButton");
    mina.waitForToast("حذف رکوردهای لیدربورد با موفقیت انجام شد");
    // The score stored at the start of the test went with the purge.
    EXPECT_EQ(db.value("SELECT count(*) FROM scores WHERE day = '2001-01-01'"), 0);
    // No report was filed in this test, and the purge still succeeds.
    mina.tap("purgeReportsButton");
    mina.waitForToast("کل گزارش ها پاک شد");
    mina.tap("hiddenPanel/backButton");
    mina.waitUntilGone("reportsButton");
}

// The password opens the extras on the device only. The server goes by its own record of
// administrators, so moderation asked for by this player is refused there.
TEST_F(AdminJourney, ThePasswordShowsTheExtrasButGrantsNoModeration)
{
    Player &negar = world.addPlayer("نگار");
    negar.menu().open(menu::screens::settings);
    for (int tap = 0; tap < 21; ++tap)
        negar.tap("hiddenButton");
    negar.waitFor("inputname");
    // The right letters in the wrong case are refused, so case counts.
    negar.type("inputname", "SHAB-E-YALDA");
    negar.tap("passwordButton");
    EXPECT_TRUE(negar.sees("inputname"));
    EXPECT_EQ(negar.text("inputname"), "") << "The field is emptied after each try";
    // Spaces before the password do not count against it.
    negar.type("inputname", QString("  ") + password);
    // The named item is a frame around the real input, and only that inner item tells the text as
    // it is displayed.
    const auto inputs = negar.find("inputname")->findChildren<QQuickItem *>();
    const auto input =
        std::ranges::find_if(inputs, [](QQuickItem *item) { return item->inherits("QQuickTextInput"); });
    // Stops the test before an end iterator would be dereferenced below.
    ASSERT_NE(input, inputs.end());
    EXPECT_FALSE((*input)->property("displayText").toString().contains(password)) << "The field is masked";
    EXPECT_FALSE(negar.seesText(password)) << "So is the keyboard's line";
    negar.shot("admin-password");
    negar.tap("passwordButton");
    negar.waitUntilGone("inputname");
    // Two separate flags: the password sets superAdmin and leaves admin as it was.
    EXPECT_TRUE(negar.menu().superAdmin);
    EXPECT_FALSE(negar.menu().admin);

    negar.tap("reportsButton");
    negar.waitForToast("خطا در ارتباط با سرور");
    // A refused list offers another try instead of looking like a list without reports.
    negar.waitFor("reportContent/retryButton");
    negar.shot("admin-refused");
    negar.tap("hiddenPanel/backButton");
    negar.services().stage.hide(menu::screens::settings);
    negar.waitForHome();
    negar.tap("menuButton");
    negar.tap("cleanChatButton");
    // The menu's cleaning button is in sight as well, but the server refuses it in the same way.
    negar.waitForToast("خطا در ارتباط با سرور");
}

} // namespace

} // namespace test

/*
 * Plays the player's own profile: name, avatar, photo, public data, tags and gifts between
 * players. The changes are made through the screen's fields and buttons, then checked in the
 * player's copy and in the server's database. Tags are sent when the profile closes, so those
 * tests close it and wait for the row. Where two players take part, both live in one World and
 * meet through the same server.
 */
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/text/fa.h"
#include "menu/menucanvastransition.h"
#include "server/extrainfo/extrainfo.h"
#include "server/transfers/transfers.h"
#include "support/restclient.h"
#include "support/world.h"

#include <QPainter>
#include <QQuickItem>

#include <climits>

namespace test {

namespace {

class ProfileJourney : public testing::Test
{
protected:
    Player &openProfile(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &player = world.addPlayer("سارا", arrange);
        open(player);
        return player;
    }

    // Waits for the name to appear, so that the taps that follow find a finished screen.
    static void open(Player &player)
    {
        player.menu().open(menu::screens::ownProfile);
        player.waitFor("text_username");
    }

    // Waits until the panel is gone, as a new opening must build it from stored values.
    static void close(Player &player)
    {
        player.tap("panel_Profile/backButton");
        player.waitUntilGone("panel_Profile");
    }

    // Options are named after their list, so option 2 of gender is gender2. The list has to be
    // opened first.
    static void choose(Player &player, const QString &list, int option)
    {
        player.tap(list);
        player.tap(list + QString::number(option));
    }

    // Typing adds to what the field holds, so it is emptied through its entry first.
    static void retype(Player &player, const QString &field, const QString &text)
    {
        player.waitFor(field).property("entry").value<QObject *>()->setProperty("text", "");
        player.type(field, text);
    }

    void waitForThumbnails(Player &player, int count)
    {
        world.waitFor(
            [&] {
                for (int index = 0; index < count; ++index) {
                    // A picture may not have been created yet, which counts as not ready. Status 1
                    // is Qt's Ready; a picture that fails to load never reaches it, and the wait
                    // then fails.
                    const QQuickItem *image =
                        player.find("galleryPicture" + QString::number(index) + "/thumbnail");
                    if (!image || image->property("status").toInt() != 1)
                        return false;
                }
                return true;
            },
            "the thumbnails");
    }

    // Empty when the server has no such entry, which is how the tags test sees that the row is
    // gone.
    std::optional<std::string> entry(Player &player, const char *title)
    {
        return server::readExtraInfo(world.server.db(), player.id(), title);
    }

    wire::Json column(const char *sql) { return world.server.db().value(sql); }

    World world;
};

TEST_F(ProfileJourney, ChangesNameAndAvatarForCoins)
{
    // The rival's name differs from the last refused one only in its capital letter, so names are
    // compared without regard to case.
    const RestClient rival(world.server.url(), "amir");
    Player &sara = openProfile([](core::DataKeeper &state) {
        state.Profile.coin = 40;
        state.Profile.XP = 80;
    });
    sara.shot("profile");
    sara.tap("category1");
    // The length counts visible letters: the second name has two besides its spaces, and the third
    // is four zero-width spaces. The fourth has sixteen letters, one too many.
    const std::pair<QString, const char *> refusals[] = {
        {"سارا", "فرقی نکرده"},
        {" a b ", "حداقل 3 حرف"},
        {QString(4, QChar(0x200B)), "حداقل 3 حرف"},
        {"abcdefghijklmnop", "بیشتر از 15 حرف"},
        {"Amir", "تکراری"},
    };
    for (const auto &[name, toast] : refusals) {
        sara.reach("inputname");
        sara.waitFor("inputname").property("entry").value<QObject *>()->setProperty("text", name);
        sara.tap("btn_name");
        sara.waitForToast(toast);
    }
    // With its space this name has 16 characters, but only 15 letters, so it is accepted.
    retype(sara, "inputname", "محمدامین رضاییان");
    sara.shot("profile-name");
    sara.press(Qt::Key_Return);
    sara.waitForToast("ویرایش با موفقیت انجام شد");
    EXPECT_EQ(sara.text("text_username"), "محمدامین رضاییان");

    sara.tap("category2");
    sara.tap("avatar2");
    sara.shot("profile-avatar");
    sara.tap("btn_avatar");
    sara.waitForToast("ویرایش با موفقیت انجام شد");
    // The name and the avatar together used up the 40 coins.
    EXPECT_EQ(sara.profile().coin, 0);
    // The row is looked up by the new name, so this proves the rename on the server too.
    EXPECT_EQ(column("SELECT avatar FROM profiles WHERE name = 'محمدامین رضاییان'"), 2);

    sara.tap("avatar3");
    sara.tap("btn_avatar");
    sara.waitForToast("سکه کافی نداری");
    sara.waitFor("btn_shop2");
    // After the refusal a button to the shop is shown; opening the profile again brings the button
    // that saves back.
    close(sara);
    open(sara);
    sara.waitFor("btn_avatar");

    // With VIP days left the avatar is free, so it can be changed with no coins.
    sara.services().clock.setDaysLeftVip(3);
    sara.tap("avatar3");
    sara.tap("btn_avatar");
    sara.waitForToast("ویرایش با موفقیت انجام شد");
    EXPECT_EQ(sara.profile().coin, 0);

    world.server.stop();
    sara.tap("avatar4");
    sara.tap("btn_avatar");
    sara.waitForToast(core::messages::serverError);
    // The choice that the server never received is not kept: the avatar stays at 3.
    EXPECT_EQ(sara.profile().imageUrl, 3);
}

TEST_F(ProfileJourney, TheOwnRowOfThePartyGameFollowsARename)
{
    Player &sara = openProfile([](core::DataKeeper &state) {
        state.CustomPlayers = {{"سارا", 0}, {"امیر", 1}};
    });
    sara.tap("category1");
    retype(sara, "inputname", "نگار نو");
    sara.press(Qt::Key_Return);
    sara.waitForToast("ویرایش با موفقیت انجام شد");
    close(sara);

    // Newest first, as the players list shows them.
    sara.menu().OpenChooseQuestionCanvas();
    sara.tap("pack2");
    // The player's own row was stored first, so with the newest on top it is row 1.
    EXPECT_EQ(sara.waitFor("remove1").property("text"), "حذف نگار نو");
    sara.tap("playButton");
    for (const char *button : {"uiSpinButton", "dareButton", "okButton", "uiEndMatchButton"}) {
        // The answer buttons can be used only after the bottle has stopped.
        if (QString(button) == "dareButton")
            world.advance(8100ms);
        sara.tap(button);
    }
    QStringList ranked;
    for (const QString rank : {"rank1/playerText", "rank2/playerText"})
        ranked.append(sara.text(rank));
    // Who comes first depends on where the bottle stopped, so the names are sorted before they are
    // compared.
    ranked.sort();
    EXPECT_EQ(ranked, QStringList({"امیر", "نگار نو"}));
    sara.restart();
    const auto &players = sara.state().CustomPlayers;
    EXPECT_TRUE(
        std::ranges::any_of(players, [](const auto &player) { return player.playerName == "نگار نو"; }));
    // The rename changed the existing row and did not add another.
    EXPECT_EQ(players.size(), 2);
}

TEST_F(ProfileJourney, PublishesShapedDataAndShowsItReadable)
{
    Player &sara = openProfile();
    sara.tap("category4");
    choose(sara, "gender", 2);
    // Fields are checked one after another, and the message names one that is missing: first the
    // job, later the day.
    sara.tap("btn_publicData");
    sara.waitForToast("شغل خود را انتخاب کنید");
    for (const char *list : {"job", "education", "relationship", "year", "province"})
        choose(sara, list, 1);
    choose(sara, "month", 2);
    choose(sara, "city", 3);
    sara.tap("btn_publicData");
    sara.waitForToast("روز تولد خود را انتخاب کنید");
    choose(sara, "day", 7);
    sara.type("inputInfo", " عاشق کوه و کتاب ");
    sara.shot("profile-public-data-typing");
    sara.press(Qt::Key_Return);
    sara.waitForToast("ثبت با موفقیت انجام شد");

    // Values picked from a list are stored in the form that faConvert gives them, while the free
    // text is stored as typed, without its outer spaces.
    const auto shaped = [](const char *text) { return core::Fa::faConvert(text).toStdString(); };
    const wire::Json expected{{"Gender", shaped("دختر")},
                              {"Job", shaped("دانش‌آموز")},
                              {"Education", shaped("زیر دیپلم")},
                              {"Relationship", shaped("مجرد")},
                              {"Province", shaped("اردبیل")},
                              {"City", shaped("بیله سوار")},
                              {"Age_Year", "1350"},
                              {"Age_Month", 2},
                              {"Age_Day", "7"},
                              {"Info", "عاشق کوه و کتاب"}};
    // Compared as text, so the types count: the month is a number, but the year and the day are
    // strings.
    EXPECT_EQ(entry(sara, "PublicDataUsers"), wire::dump(expected));

    choose(sara, "province", 2);
    choose(sara, "month", 3);
    EXPECT_EQ(sara.waitFor("day").property("current").toInt(), 7) << "Khordad has a 7th too";
    // The new province and month were never submitted, so the next opening has to show the city
    // saved before.
    close(sara);
    open(sara);
    sara.waitForText("بیله سوار");
    EXPECT_EQ(sara.waitFor("day").property("current"), 7);
    sara.reach("btn_publicData");
    sara.shot("profile-public-data");
}

TEST_F(ProfileJourney, TagsAreLimitedAndFollowedByTheServer)
{
    Player &sara = openProfile();
    sara.tap("profileTab1");
    sara.shot("profile-no-tags");
    // Seven taps on six different tags leave five chosen, and going past the limit opens the panel
    // that is closed next.
    for (const int tag : {0, 0, 6, 12, 17, 22, 26})
        sara.tap("presetTag" + QString::number(tag));
    sara.tap("panel_Activity/closeButton");
    sara.waitUntilGone("panel_Activity");
    EXPECT_EQ(sara.state().Listtags.size(), 5);
    sara.shot("profile-tags");

    sara.services().clock.setDaysLeftVip(3);
    // With VIP the limit is fifteen. Five tags and eleven more make sixteen, so the last one is
    // refused.
    for (const int tag : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13})
        sara.tap("presetTag" + QString::number(tag));
    sara.waitForToast("حداکثر تگ انتخابی 15 تا است");
    // Each removal moves the next tag into row 1. Fourteen removals leave the tag in row 0.
    for (int i = 0; i < 14; ++i)
        sara.tap("myTag1");
    close(sara);
    world.waitFor([&] { return entry(sara, "TagDataUsers") == R"([{"name":"فوتبال","index":3}])"; });

    open(sara);
    sara.tap("profileTab1");
    sara.tap("myTag0");
    close(sara);
    // With no tags left the server's entry is removed, not stored as an empty list.
    world.waitFor([&] { return !entry(sara, "TagDataUsers"); });
}

TEST_F(ProfileJourney, CropsUploadsAndRemovesAPhoto)
{
    QImage photo(1600, 800, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // The painter lives for this statement only, so the drawing is finished before the image is
    // used.
    QPainter(&photo).fillRect(0, 0, 700, 800, Qt::yellow);

    Player &sara = openProfile([](core::DataKeeper &state) { state.Profile.coin = 20; });
    sara.tap("category3");
    sara.tap("choosePhotoButton");
    sara.shot("profile-photo-choice");
    sara.tap("cameraButton");
    sara.reach("camera/backButton");
    sara.shot("profile-camera");
    sara.press(Qt::Key_Escape);
    sara.waitForToast("تصویر بارگذاری نشد!");
    sara.waitUntilGone("camera");
    // The same message is expected again after the gallery closes, and an old toast still on the
    // screen would satisfy that wait too early.
    sara.waitUntilGone("toastText");

    sara.tap("galleryButton");
    sara.waitFor("gallery/noPictures");
    sara.shot("profile-gallery-empty");
    sara.tap("galleryCancel");
    sara.waitForToast("تصویر بارگذاری نشد!");
    sara.waitUntilGone("gallery");
    sara.waitUntilGone("toastText");

    // The newest comes first, so the photo just saved is the first to choose.
    const std::tuple<const char *, Qt::GlobalColor, int> others[] = {{"beach.jpg", Qt::blue, 30},
                                                                     {"party.png", Qt::magenta, 2},
                                                                     {"cake.jpg", Qt::red, 50},
                                                                     {"cat.png", Qt::green, 9}};
    QImage older(300, 300, QImage::Format_RGB32);
    // The ages are out of order on purpose of sorting: by age the pictures come as 2, 9, 30 and 50
    // hours, whatever order they were saved in.
    for (const auto &[name, colour, age] : others) {
        older.fill(colour);
        sara.keepPicture(name, older, std::chrono::hours(age));
    }
    sara.keepPicture("photo.png", photo);
    sara.tap("galleryButton");
    waitForThumbnails(sara, 5);
    sara.shot("profile-gallery");
    sara.tap("galleryPicture0");
    sara.tap("zoomIn");
    sara.shot("profile-cropper");
    const QPoint centre = sara.reach("cropArea");
    // Moves the picture 300 to the right, which brings its yellow left side into the crop.
    sara.drag(centre - QPoint(150, 0), centre + QPoint(150, 0));
    sara.tap("cropButton");
    sara.waitForToast("منتظر تایید توسط ادمین");
    EXPECT_EQ(sara.profile().coin, 0);
    sara.waitUntilGone("panelCamera");
    sara.shot("profile-photo");

    const std::string path = column("SELECT path FROM pending_photos");
    // The stored path is relative to the server's directory.
    const QImage sent(world.server.directory() + '/' + QString::fromStdString(path));
    EXPECT_EQ(sent.size(), QSize(203, 203));
    // Yellow has full red and dark cyan has none, so even the right edge is yellow. Asking for
    // more than 200 leaves room for loss in compression.
    EXPECT_GT(sent.pixelColor(200, 100).red(), 200) << "The drag brought the yellow side in";

    sara.tap("choosePhotoButton");
    sara.tap("galleryButton");
    sara.waitForToast(core::messages::notEnoughCoins);

    // Stands for the approval: the profile now points at the uploaded file, and the restarted
    // player reads it from there.
    world.server.db().run("UPDATE profiles SET picture = ?", world.server.url().toStdString() + path);
    sara.restart();
    open(sara);
    sara.tap("category3");
    sara.waitFor("previewImage");
    sara.tap("ownAvatar");
    sara.tap("deleteAvatarButton");
    sara.waitForToast("عکس انتخابی شما حذف شد");
    sara.waitFor("textChoose");
    EXPECT_EQ(sara.services().server.AvatarUrl, "");
}

TEST_F(ProfileJourney, CoinsTravelToAFriendByInviteCode)
{
    Player &sara = openProfile([](core::DataKeeper &state) { state.Profile.coin = 30; });
    Player &amir = world.addPlayer("امیر", [](core::DataKeeper &state) { state.Profile.Level = 2; });
    open(amir);
    amir.tap("shareInviteButton");
    EXPECT_TRUE(amir.text("sharedText").contains(amir.profile().InviteCode + ": کد دعوت\n\n\n"));
    amir.shot("profile-share");
    amir.tap("shareInvite/closeButton");
    amir.waitUntilGone("shareInvite");
    // The code goes to the clipboard, from which the other player's paste button takes it below.
    amir.tap("copyInviteButton");

    sara.tap("category5");
    // The player's own code is recognised in lower case too. The second has five characters but
    // one is a space, and the third has the right form but no owner.
    const std::pair<QString, const char *> refusals[] = {
        {sara.profile().InviteCode.toLower(), "به خودت نمیتونی سکه بزنی"},
        {"AB CD", "کد دعوت باید 5 حرفی باشد"},
        {"00000", "کد دعوت دوستت اشتباه است"},
    };
    for (const auto &[code, toast] : refusals) {
        retype(sara, "inputInviteFrens", code);
        sara.tap("sendCoinButton");
        sara.waitForToast(toast);
    }
    sara.press(Qt::Key_Escape);
    sara.tap("pasteButton");
    for (const char *step : {"fewerCoins", "moreCoins", "moreCoins", "moreCoins", "sendCoinButton"})
        sara.tap(step);
    sara.waitForToast("سکه کافی برای ارسال نداری");
    // One step less is an amount that the 30 coins cover exactly.
    sara.tap("fewerCoins");
    sara.shot("profile-send-coins");
    sara.tap("sendCoinButton");
    sara.waitForToast("منتظر تایید ادمین");
    EXPECT_EQ(sara.profile().coin, 0);

    amir.tap("profileTab2");
    amir.waitForText("هنوز هدیه‌ای نرسیده");
    amir.shot("profile-no-gifts");
    // A transfer stays hidden from its receiver until it is approved. The tab is tapped again to
    // read the list anew.
    server::approveTransfer(world.server.db(), column("SELECT id FROM transfers"));
    amir.tap("profileTab2");
    amir.tap("claimButton");
    amir.waitForToast("دریافتی انجام شد");
    EXPECT_FALSE(amir.sees("gift0"));

    amir.tap("profileTab0");
    amir.tap("category5");
    amir.tap("sendCoinButton");
    amir.waitForToast("تا سطح ۳ نرسی");
    amir.kill();
    amir.launch();
    amir.waitForHome();
    // The 500 coins from the start and the 30 received survive a kill, so the claim was saved.
    EXPECT_EQ(amir.profile().coin, 530);
}

TEST_F(ProfileJourney, AnAdministratorSendsEveryKindAndEachIsClaimed)
{
    Player &sara = openProfile([](core::DataKeeper &state) { state.Profile.RemoveAds = false; });
    EXPECT_FALSE(sara.sees("administratorGifts"));
    Player &admin = world.addPlayer("مدیر بازی");
    // The right to send gifts is set on both sides: in the server's row and in the player's menu.
    world.server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", admin.id());
    admin.menu().superAdmin = true;
    open(admin);
    admin.tap("category5");
    admin.type("inputInviteFrens", sara.profile().InviteCode);
    admin.press(Qt::Key_Escape);
    // Gifts are listed in the order they were sent, so this order decides what each claim of gift0
    // below receives.
    for (const int kind : {0, 1, 2, 6, 3, 4, 5, 10, 8, 9, 7}) {
        admin.tap("giftKind" + QString::number(kind));
        admin.waitForToast("ارسال انجام شد");
    }
    admin.shot("profile-administrator-gifts");

    sara.tap("profileTab2");
    EXPECT_EQ(sara.text("gift0/giftText"), "100 سکه دریافتی");
    sara.shot("profile-gifts");
    const auto claimFirst = [&](const char *toast) {
        sara.tap("gift0/claimButton");
        sara.waitForToast(toast);
    };
    // A gift that would pass the largest count stays with the server until it fits.
    const int coins = sara.profile().coin;
    // With room for only 50 more, a gift of 100 would overflow the count. The claim is refused,
    // the coins stay as they are and the gift remains first in the list.
    sara.profile().coin = INT_MAX - 50;
    claimFirst(core::messages::noRoom);
    EXPECT_EQ(sara.profile().coin, INT_MAX - 50);
    EXPECT_EQ(sara.text("gift0/giftText"), "100 سکه دریافتی");
    sara.profile().coin = coins;
    // The first four gifts leave the tier at 0. The next three set it to 3, 2 and 1, so the latest
    // claim replaces a higher tier.
    for (const int tier : {0, 0, 0, 0, 3, 2, 1}) {
        claimFirst("دریافتی انجام شد");
        EXPECT_EQ(sara.profile().Donate, tier);
    }
    EXPECT_EQ(sara.profile().coin, 600);
    EXPECT_EQ(sara.profile().CountMassage, 51);
    EXPECT_TRUE(sara.profile().RemoveAds && sara.profile().Sticker);
    // The number of a plan is not its length in months: plan 2, claimed last, is shown as three
    // months.
    for (const int plan : {3, 1, 2}) {
        claimFirst("ماهه شما فعال شد");
        EXPECT_EQ(sara.profile().TypeVip, plan);
    }
    sara.tap("profileTab0");
    EXPECT_EQ(sara.text("text_vip"), "3 ماهه");
    sara.shot("profile-vip");

    sara.tap("profileTab2");
    // This last gift closes the profile by itself, so the test waits for that and does not tap
    // back.
    sara.tap("gift0/claimButton");
    sara.waitUntilGone("panel_Profile");
    world.waitFor([&] { return column("SELECT sum(plus) FROM profiles") == 1; }, "the plus");
    // A claimed gift is deleted on the server, so after eleven claims no transfer remains.
    EXPECT_EQ(column("SELECT count(*) FROM transfers"), 0);
    EXPECT_TRUE(entry(sara, "Hami"));
}

} // namespace

} // namespace test

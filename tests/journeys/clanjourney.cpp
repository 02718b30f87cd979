/*
 * Plays clan stories from end to end by tapping named items as one or two players, then compares
 * what the screens say with the player's own state and the server's database. Clans are either
 * founded through the form or written straight into the tables, and the latter happens before the
 * list that shows them is opened. Players share one world, so what one does reaches the other only
 * through the server. Because most effects arrive later, the steps wait for a toast, a text or a
 * vanished item before they go on; a check that something does not happen first lets time pass or
 * follows such a wait.
 */
#include "core/notices/messages.h"
#include "core/ports/ports.h"
#include "core/ports/profilecards.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/device/device.h"
#include "server/extrainfo/extrainfo.h"
#include "support/items.h"
#include "support/missions.h"
#include "support/world.h"

#include <QQuickItem>
#include <climits>

namespace test {

namespace {

// Nine characters long: the founding journey types the first two, which is one short of the
// minimum of three, and then the other seven.
constexpr char clanName[] = "جغدهای شب";

// GoogleTest builds a new fixture for each test, so clans, coins and scores never carry over from
// one journey to the next.
class ClanJourney : public testing::Test
{
protected:
    // Writes to the server's store and not to the player's own state. That is why the journey
    // stocks up before it opens the pet, and then waits for the counts to appear.
    void stock(Player &player, const char *json)
    {
        server::writeExtraInfo(world.server.db(), player.id(), "inventory", json);
    }

    // Reads the store anew on each call, so it can be polled inside a wait. A player without a
    // stored inventory yields an empty object.
    wire::Json inventoryOf(Player &player)
    {
        return *wire::parse(
            server::readExtraInfo(world.server.db(), player.id(), "inventory").value_or("{}"));
    }

    /// A clan of the owls, owned by the first player and joined by all of them, as the server keeps it.
    int foundOwls(std::initializer_list<Player *> members, const char *name = clanName)
    {
        server::Database &db = world.server.db();
        // The clan row goes in first, since the member rows need its id. The invite code is the
        // same for each clan made here, and the sharing checks look for exactly that code.
        const int clan = db.insert("INSERT INTO clans (owner_id, room_name, name, picture, invite_code) "
                                   "VALUES (?, 'GameRoom_owls', ?, 4, 'a1b2c3')",
                                   (*members.begin())->id(), name);
        // The owner gets a member row like the rest. The list must hold at least one player,
        // because its first entry is read as the owner.
        for (Player *member : members)
            db.run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, member->id());
        return clan;
    }

    // Tab 0 leads to the player's own clans; any other number leads to the list of all clans.
    static void openClans(Player &player, int tab)
    {
        player.waitForHome();
        player.tap("clansButton");
        player.tap(tab == 0 ? "ownClansButton" : "allClansButton");
        player.waitFor(menu::screens::clans);
    }

    /// Draws the bottle up out of the strip and lets go of it over the pet.
    static void feed(Player &player, int bottleId)
    {
        const QPoint from = player.reach("bottle" + QString::number(bottleId));
        player.drag(from, player.reach("pet"), 400ms);
        // Waiting for the dragged copy to go keeps a series of feeds apart: the next drag starts
        // only when the last one has fully ended.
        player.waitUntilGone("cloneObject");
    }

    /// Shares through a button, copies the sheet's text and checks that the clipboard holds it.
    static void shareAndCopy(Player &player, const QString &button, const QString &sheet,
                             const QString &expected)
    {
        // Emptied first, because several shares in a row expect the same code. Text left by an
        // earlier copy would otherwise pass the last check even if this button copied nothing.
        platform::setClipboardText({});
        player.tap(button);
        EXPECT_TRUE(player.text(sheet + "/sharedText").contains(expected)) << sheet.toStdString();
        player.tap(sheet + "/copyButton");
        player.waitForToast("متن کپی شد؛ حالا برای دوستات بفرستش!");
        player.waitUntilGone(sheet);
        EXPECT_TRUE(platform::getClipboardText().contains(expected)) << sheet.toStdString();
    }

    // Owns the server and the players; the tests hold only references into it.
    World world;
};

} // namespace

// One clan is shared from three places, the own tab, the full list and the owner's card as another
// player sees it. The last share is the player's personal invitation, which carries a different
// code.
TEST_F(ClanJourney, EveryShareButtonCopiesTheTextThatItsSheetShows)
{
    Player &amir = world.addPlayer("امیر");
    Player &reza = world.addPlayer("رضا");
    foundOwls({&amir});

    openClans(amir, 0);
    shareAndCopy(amir, "clan0/shareButton", "clanShare", "a1b2c3: کد ورود");
    amir.tap("clanTab1");
    // Both tabs name their first row clan0, so the path goes through this tab's list.
    shareAndCopy(amir, "allGroupContent/clan0/shareButton", "clanShare", "a1b2c3: کد ورود");

    reza.waitForHome();
    // The card is opened through its port, which spares the journey the way to a list that shows
    // Amir.
    reza.services().ports.profileCards->OpenFreindsPanel({.ProfileId = amir.id(), .Username = "امیر"},
                                                         core::ProfileCards::Origin::List);
    reza.tap("RequestFrensCanvas/clansButton");
    shareAndCopy(reza, "clan0/shareButton", "cardClanShare", "a1b2c3: کد ورود");

    reza.menu().open(menu::screens::ownProfile);
    shareAndCopy(reza, "shareInviteButton", "shareInvite", reza.profile().InviteCode + ": کد دعوت");
}

TEST_F(ClanJourney, AClanIsFoundedJoinedAndFedUpALevel)
{
    Player &sara = world.addPlayer("سارا");
    Player &amir = world.addPlayer("امیر");

    openClans(sara, 0);
    sara.type("inputNameGroupGame", QString(clanName).left(2));
    sara.tap("BtnSubmitGroup");
    sara.waitForToast("اسم گروه حداقل 3 حرف باشه");
    // Typing adds to what the field already holds: the two letters refused above and these seven
    // make up the whole name that the new row is checked for.
    sara.type("inputNameGroupGame", QString(clanName).mid(2));
    sara.tap("petChoice2");
    sara.shot("clans-found");
    sara.tap("BtnSubmitGroup");
    sara.waitForToast("گروه با موفقیت ساخته شد");
    EXPECT_EQ(sara.text("clan0/GroupnameText"), clanName);
    // A new player has 500 coins. Founding takes 250, and the refused short name took nothing, or
    // less would be left. Joining costs Amir 50, hence his 450 below.
    EXPECT_EQ(sara.profile().coin, 250);
    EXPECT_TRUE(sara.sees("clan0/btn_delete") && !sara.sees("clan0/btn_exit"));
    sara.shot("clans-own");

    openClans(amir, 1);
    EXPECT_FALSE(amir.sees("clan0/btn_delete"));
    amir.shot("clans-all");
    amir.tap("clan0");
    amir.tap("Btn_joinroom");
    amir.waitForToast("عضویت با موفقیت انجام شد");
    EXPECT_EQ(amir.profile().coin, 450);
    EXPECT_EQ(amir.menu().clan.capacity_clan, 8);
    amir.waitFor("Btn_startGame");
    amir.shot("clan-room");

    // More is stocked than gets fed: bottle 11 is never touched and bottle 13 is refused, so the
    // checks at the end can tell eaten bottles from kept ones.
    stock(amir, R"({"bo8":2,"bo9":1,"bo10":1,"bo11":2,"bo12":1,"bo13":1})");
    // The day whose mission asks for five potions, as many as are fed below.
    startMissionDay(amir, 6);
    amir.tap("Btn_startGame");
    world.waitFor([&] { return amir.text("bottle8/txt_bot") == "2"; }, "the bottles");
    // The hint counts no other number of bottles than the strip shows.
    ASSERT_TRUE(amir.sees("mission4") && !amir.sees("mission5"));
    EXPECT_FALSE(amir.text("missionsHint").contains("چهار"));
    amir.shot("clan-pet");
    // Petting uses up no bottle: the counts read after these eight taps are still the stocked
    // ones.
    for (int reaction = 0; reaction < 8; ++reaction) {
        amir.tap("pet");
        world.advance(1s);
    }

    // Bottle 13 is not wanted today, and a sideways drag only scrolls.
    feed(amir, 13);
    const QPoint nine = amir.reach("bottle9");
    amir.drag(nine, nine + QPoint(-120, 0), 300ms);
    EXPECT_EQ(amir.text("bottle13/txt_bot"), "1");
    EXPECT_EQ(amir.text("bottle9/txt_bot"), "1");

    // Feeding bottle 8 twice takes its count from 2 to 0. With 9 and 10 that makes four accepted
    // bottles, one short of the five the mission asks for.
    for (const int bottle : {8, 8, 9, 10})
        feed(amir, bottle);
    EXPECT_TRUE(amir.sees("mission0/bottlesTick"));
    // This row wants two bottles and only one more is fed, so the level below arrives although the
    // row is still unfinished.
    EXPECT_EQ(amir.text("mission3/bottlescount"), "0/2");
    EXPECT_EQ(amir.text("bottle8/txt_bot"), "0");
    amir.shot("clan-pet-fed");

    // Near the largest count, the banner says what of its 50 chats was credited.
    amir.profile().CountMassage = INT_MAX - 20;
    // The fifth accepted bottle brings the level, so the chat count had to be set before it.
    // Adding 50 to INT_MAX - 20 would overflow; the count stops at INT_MAX instead, and the banner
    // names the 20 that fitted.
    feed(amir, 12);
    amir.waitFor("panelLevelUp");
    amir.waitForToast("چت دریافت کردی");
    EXPECT_EQ(amir.text("panelLevelUp/levelUpChats"), "20 تا پیام چت هم جایزه گرفتی");
    amir.shot("clan-level-up");
    amir.waitForText("تمام معجون ها رو به حیوونت رسوندی، ماموریتت تکمیل شد!");
    amir.shot("clan-pet-mission-done");
    amir.tap("toastrewradCanvas/closeButton");
    EXPECT_EQ(amir.profile().CountMassage, INT_MAX);
    // The pet's mission counts its days by itself, apart from the mission day 6 set above.
    EXPECT_EQ(amir.state().petMission.Day, 2);
    // Bottles 8, 8, 9, 10 and 12 count; the refused 13 does not.
    EXPECT_EQ(missionProgress(amir, core::MissionId::PetFed), 5);
    // The server learns of eaten bottles with a delay, so this polls for the last one fed. Bottle
    // 8 went earlier and must be gone by then too.
    world.waitFor([&] { return inventoryOf(amir)["bo12"] == 0; }, "the eaten bottles");
    EXPECT_EQ(inventoryOf(amir)["bo8"], 0);
    EXPECT_EQ(inventoryOf(amir)["bo13"], 1);
    amir.waitFor("txt_timer_clan");
    amir.waitUntilGone("panelLevelUp");
    EXPECT_FALSE(amir.sees("bottleStrip"));
    // The pet rests for an hour after the level. Only hours and minutes are compared, because some
    // seconds have already run off.
    EXPECT_TRUE(amir.text("txt_timer_clan").startsWith("00:59:"));
    amir.shot("clan-pet-full");
    amir.tap("backButton");
    amir.waitUntilGone(menu::screens::clanPet);
    amir.tap("Btn_panelbottle");
    // Nothing can be waited for when the pet must stay shut, so half a second passes to give a
    // wrongly opened screen time to show.
    world.advance(500ms);
    EXPECT_FALSE(amir.sees(menu::screens::clanPet));
    amir.tap("backButton");
    amir.waitUntilGone(menu::screens::chatRoom);
    world.waitFor([&] { return amir.text("clan0/LevelText") == "سطح 2"; }, "the new level in the list");

    // Two bottles of 8, one each of 9, 10 and 12: five points for each number on both clan boards.
    const QString fedPoints = "235";
    // The bottle numbers 8 + 8 + 9 + 10 + 12 add up to 47, and 47 times 5 is 235.
    amir.menu().OpenleaderboardCanvas(menu::Board::Clans);
    amir.waitFor("rank1");
    EXPECT_EQ(amir.text("rank1/name"), clanName);
    EXPECT_EQ(amir.text("rank1/score"), fedPoints);
    // This board ranks players and not clans, so the same points now stand beside Amir's name.
    amir.tap("board6");
    EXPECT_EQ(amir.text("rank1/name"), "امیر");
    EXPECT_EQ(amir.text("rank1/score"), fedPoints);

    // Sara took no part in the feeding, so the level and the score she sees here can only have
    // come from the server.
    sara.tap("clanTab0");
    EXPECT_EQ(sara.text("clan0/LevelText"), "سطح 2");
    sara.tap("clan0/membersButton");
    EXPECT_EQ(sara.text("member1/playernameText"), "امیر");
    EXPECT_EQ(sara.text("member1/score"), "⭐ " + fedPoints);
    EXPECT_TRUE(sara.sees("member0/ownerBadge") && !sara.sees("member0/removeButton"));
    sara.shot("clan-members");
    sara.tap("member1/removeButton");
    world.waitFor([&] { return !sara.sees("member1"); }, "the removed member");
    // Removing somebody else must not be handled like leaving: the owner stays on the clans screen
    // and gets no message about having left.
    EXPECT_TRUE(sara.sees(menu::screens::clans));
    EXPECT_FALSE(sara.toasts.contains("از اتاق بازی خارج شدی"));
}

// Covers a list that has gone stale: the row is still on screen while its clan no longer exists on
// the server.
TEST_F(ClanJourney, AClanThatIsGoneSinceItsListWasReadIsNotEntered)
{
    Player &amir = world.addPlayer("امیر");
    Player &reza = world.addPlayer("رضا");
    const auto tapGone = [&](int clan, const QString &row) {
        // The row must be on screen before the clan is deleted, or the list would be read without
        // it and there would be nothing to tap.
        reza.waitFor(row);
        world.server.db().run("DELETE FROM clans WHERE id = ?", clan);
        reza.tap(row);
        reza.waitForToast(core::messages::roomRefused);
        // Leaves time for a room that opens late in spite of the refusal.
        world.advance(1s);
        EXPECT_FALSE(reza.sees(menu::screens::chatRoom));
        EXPECT_FALSE(reza.sees(row)) << "the gone clan's row";
    };
    const int clan = foundOwls({&amir, &reza});
    openClans(reza, 0);
    tapGone(clan, "clan0");
    EXPECT_TRUE(reza.sees(menu::screens::clans));

    // From a card's clans panel, the card and its panel stay where they were.
    const int other = foundOwls({&amir});
    // Reza is no member of this second clan, so he reaches it through its owner's card.
    reza.services().ports.profileCards->OpenFreindsPanel({.ProfileId = amir.id(), .Username = "امیر"},
                                                         core::ProfileCards::Origin::List);
    reza.tap("RequestFrensCanvas/clansButton");
    tapGone(other, "panelclan/clan0");
    EXPECT_TRUE(reza.sees("panelclan") && reza.sees("RequestFrensCanvas"));
}

TEST_F(ClanJourney, ALongNameReadsAsCutAsItsRoomsTitle)
{
    Player &amir = world.addPlayer("امیر");
    // Longer than the game lets a name be typed, as the server may still hold one.
    foundOwls(
        {&amir},
        "گربه‌های خاکستری طلایی کوهستان‌های البرز و دماوند");
    // Amir is already a member through foundOwls, so he can start the game without joining first.
    openClans(amir, 1);
    amir.tap("clan0");
    amir.tap("Btn_startGame");
    QQuickItem &title = amir.waitFor(QString(menu::screens::chatRoom) + "/pageTitle");
    amir.shot("clan-room-long-name");
    EXPECT_TRUE(readsAsCut(title)) << "Cut with \"" << cutMark(title).toStdString() << "\"";
}

// Follows one player through three standings: a visitor who may look and share, a member who may
// enter the pet's screen, and someone who has left again.
TEST_F(ClanJourney, AVisitorComesFromACardAndMayOnlyLook)
{
    Player &amir = world.addPlayer("امیر");
    Player &reza = world.addPlayer("رضا");
    server::Database &db = world.server.db();
    const int clan = foundOwls({&amir});

    reza.waitForHome();
    reza.services().ports.profileCards->OpenFreindsPanel({.ProfileId = amir.id(), .Username = "امیر"},
                                                         core::ProfileCards::Origin::List);
    reza.tap("RequestFrensCanvas/clansButton");
    EXPECT_EQ(reza.text("clan0/GroupnameText"), clanName);
    EXPECT_FALSE(reza.sees("clan0/btn_exit") || reza.sees("clan0/btn_delete"));
    reza.shot("card-clans");
    reza.tap("clan0/shareButton");
    reza.waitForText("a1b2c3: کد ورود");
    reza.shot("clan-share");
    // Closes the share sheet, so that the row under it can be tapped.
    reza.press(Qt::Key_Escape);
    reza.tap("clan0");
    reza.waitFor("Btn_joinroom");
    // Entering a clan that exists closes the card, whereas a refused one leaves it open.
    reza.waitUntilGone("RequestFrensCanvas");
    EXPECT_EQ(reza.menu().clan.clanID, clan);
    reza.tap("Btn_panelbottle");
    reza.waitForToast("اول عضو کلن شو، بعد به پت معجون بده!");
    EXPECT_FALSE(reza.sees(menu::screens::clanPet));

    // A member who leaves from the members panel leaves the room too.
    reza.tap("Btn_joinroom");
    reza.tap("Btn_startGame");
    reza.tap(QString(menu::screens::clanPet) + "/membersButton");
    // Row 0 is the owner, whom a plain member can neither remove nor make leave. Reza, who joined
    // later, is row 1 and finds his leave button there.
    EXPECT_FALSE(reza.sees("member0/removeButton") || reza.sees("member0/leaveButton"));
    reza.tap("member1/leaveButton");
    reza.waitForToast("از اتاق بازی خارج شدی");
    reza.waitUntilGone(menu::screens::chatRoom);
    // Two members less the one who left: only the owner's row remains.
    EXPECT_TRUE(db.value("SELECT count(*) FROM clan_members WHERE clan_id = ?", clan) == 1);
}

TEST_F(ClanJourney, AMemberReportsAndLeavesFromTheRowAndTheOwnerDeletesTheClan)
{
    Player &amir = world.addPlayer("امیر");
    Player &reza = world.addPlayer("رضا");
    server::Database &db = world.server.db();
    const int clan = foundOwls({&amir, &reza});

    openClans(reza, 0);
    reza.waitFor("clan0/btn_exit");
    EXPECT_FALSE(reza.sees("clan0/btn_delete"));
    reza.tap("clan0/reportButton");
    reza.tap("confirmButton");
    reza.waitForToast("تخلف ثبت شد");
    // A report is filed against a profile, so a reported clan is recorded under its owner's id.
    EXPECT_EQ(
        db.value("SELECT reported_id FROM reports WHERE reporter_id = ? AND description = 'Clan Report'",
                 reza.id()),
        amir.id());
    reza.tap("clan0/btn_exit");
    reza.waitForToast("از اتاق بازی خارج شدی");
    EXPECT_FALSE(reza.sees("clan0"));
    EXPECT_EQ(db.value("SELECT count(*) FROM clan_members WHERE clan_id = ?", clan), 1);

    // The owner comes last, since deleting the clan first would leave Reza nothing to report or
    // leave. His own row offers deletion but no report.
    openClans(amir, 0);
    amir.waitFor("clan0/btn_delete");
    EXPECT_FALSE(amir.sees("clan0/reportButton"));
    amir.tap("clan0/btn_delete");
    amir.waitForToast("اتاق بازی حذف شد");
    EXPECT_FALSE(amir.sees("clan0"));
    EXPECT_EQ(db.value("SELECT count(*) FROM clans WHERE id = ?", clan), 0);
}

} // namespace test

/*
 * Lets several players meet through one server: they search, open cards, send gifts, ask for
 * friendship, chat and like each other. Some run a game of their own, while others are rows in the
 * database, which is enough to be found, listed or liked. Tests set up relations and published
 * records straight in the database, act through the screens, and then compare lists, toasts and
 * coins with the stored rows. Where two games are open, one player's action must show up in the
 * other's without a reload. Time passes in steps, so replies still under way need a wait before a
 * check.
 */
#include "chat/hub/websocketconnection.h"
#include "core/clock/serverclock.h"
#include "core/notices/messages.h"
#include "core/ports/ports.h"
#include "core/ports/profilecards.h"
#include "core/publicdata/irandata.h"
#include "core/publicdata/publicprofiledata.h"
#include "core/publicdata/tags.h"
#include "core/text/fa.h"
#include "menu/menucanvastransition.h"
#include "platform/device/device.h"
#include "platform/stage/stage.h"
#include "server/extrainfo/extrainfo.h"
#include "social/screenids.h"
#include "support/items.h"
#include "support/missions.h"
#include "support/restclient.h"
#include "support/world.h"
#include "ui/text/labeltext.h"

#include <QQuickItem>
#include <QQuickWindow>

using core::Fa::faConvert;

namespace test {

namespace {

// Positions in the lists of core::IranData, shared by filledIn and publicData so that a searching
// player and a stranger can come from the same place.
constexpr int homeProvince = 8;
constexpr int homeCity = 2;
constexpr int yearOf1385 = 36;

// Five tags in a row. tagsFrom(0) covers positions 0 to 4 and tagsFrom(4) covers 4 to 8, so they
// share one tag; tagsFrom(5) shares none with the first. The tag filter's test rests on this.
QList<core::ListTags> tagsFrom(int first)
{
    return core::presetTags().mid(first, 5);
}

// Handed to addPlayer to fill in the state of a new player. The province matters beyond the
// filters, as a friend request is held back without one.
void filledIn(core::DataKeeper &state)
{
    state.Profile.Province = homeProvince;
    state.Profile.newCity = homeCity;
    state.Profile.Age_Year = yearOf1385;
    state.Listtags = tagsFrom(0);
}

/// Every choice is the option at that position.
core::PublicProfileData publicData(int choice, int province, int city, const char *year)
{
    const core::ProfileOptions &options = core::profileOptions();
    // Filled by position, so the order here must follow the members of PublicProfileData.
    return {faConvert(options.Gender[choice]),
            faConvert(options.Job[choice]),
            faConvert(options.Education[choice]),
            faConvert(options.Relationship[choice]),
            faConvert(core::IranData::provinceAt(province).name),
            faConvert(core::IranData::cityAt(province, city)),
            year,
            "7",
            "21",
            "پایه‌ی هر جور جرئتی هستم 😎 شب‌ها آنلاینم و عاشق "
            "موسیقی "
            "و "
            "فیلمم."};
}

class SocialJourney : public testing::Test
{
protected:
    /// A player whose game is not running.
    int addStranger(const QString &name, int hoursAway = 1)
    {
        // The number makes each stranger distinct: the first gets code K7001, avatar 4 and level
        // 5, the second K7002, 5 and 8. Tests look for these codes.
        const int number = ++m_strangers;
        return db.insert(
            "INSERT INTO profiles (name, invite_code, avatar, level, last_seen) VALUES (?, ?, ?, ?, ?)",
            name.toStdString(), "K" + std::to_string(7000 + number), number % 12 + 3, 2 + number * 3,
            world.server.clock().seconds() - hoursAway * 3600);
    }

    // Stores the record as JSON directly in the database, without the client or a request in
    // between.
    template <typename Record>
    void publish(int id, const char *title, const Record &record)
    {
        server::writeExtraInfo(db, id, title, wire::dump(wire::toJson(record)));
    }

    // A pending request and a friendship are the same row, told apart by is_accepted. The room
    // name is built from both ids: sender 3 and receiver 5 share PR_3_5.
    void relate(int sender, int receiver, bool accepted)
    {
        db.run("INSERT INTO friendships (sender_id, receiver_id, is_accepted, room_name) "
               "VALUES (?1, ?2, ?3, 'PR_' || ?1 || '_' || ?2)",
               sender, receiver, accepted);
    }

    // Tab 0 lists the friends, 1 searches for players and 2 holds the requests.
    static void openFriends(Player &player, int tab)
    {
        player.menu().OpenFreindsCanvas();
        player.tap(QString("%1/tab%2").arg(menu::screens::friends).arg(tab));
    }

    // Opens the card without going through a list. Members of the request that a test leaves out
    // keep their defaults, so the card has to load them by id.
    static void openCard(Player &player, const core::FreindRequest &shown)
    {
        player.services().ports.profileCards->OpenFreindsPanel(shown, core::ProfileCards::Origin::List);
    }

    // Options are named after their select and position, so option 2 of DropFilter is tapped as
    // DropFilter2.
    static void choose(Player &player, const QString &select, int option)
    {
        player.tap(select);
        player.tap(select + QString::number(option));
    }

    // Lets 50 ms pass before counting, so that rows asked for by the tap just before can arrive.
    int rowCount(Player &player, const QString &list)
    {
        world.advance(50ms);
        return player.waitFor(list).property("count").toInt();
    }

    World world;
    // Bound to the server inside world, so it has to be declared after world.
    server::Database &db = world.server.db();

private:
    int m_strangers = 0;
};

TEST_F(SocialJourney, ALatinNameKeepsItsDigitsOnTheCardAndInItsGiftPanel)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    world.addPlayer("liker00");
    openFriends(sara, 1);
    choose(sara, "DropFilter", 1);
    sara.type("inputFilter", "liker");
    sara.press(Qt::Key_Return);
    sara.tap("results/player0");
    // The name is Latin inside a right-to-left page, so it is expected as an isolated run, with
    // both zeros as typed.
    EXPECT_EQ(sara.shown("Request_name"), ui::isolated("liker00"));
    sara.tap("giftButton");
    EXPECT_EQ(sara.shown("panelGift/title"), "هدیه برای " + ui::isolated("liker00"));
    sara.shot("card-gifts-latin-name");
}

TEST_F(SocialJourney, WhatAnotherGameLeftUnfilteredIsMaskedInTheListAndOnTheCard)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    // With a Cyrillic e, and public data and tags in presentation forms and look-alike letters.
    RestClient raw(world.server.url(), "J\u0435ndeh77");
    core::PublicProfileData data = publicData(1, homeProvince, homeCity, "1385");
    data.Job = faConvert("قحبه");
    data.Info = "سلام fu\u0441k جان";
    // Sends a signed request as another client could, so the server takes the text as it is.
    // publish would bypass the server's handling altogether.
    const auto publishRaw = [&](const char *title, const wire::Json &record) {
        const wire::Json entry{{"tblExtraInfo_tblProfileID_ID", raw.id},
                               {"tblExtraInfo_Title", title},
                               {"tblExtraInfo_Json", wire::dump(record)}};
        return raw.sendSigned("POST", "ExtraInfo/Insert", entry).code();
    };
    ASSERT_EQ(publishRaw(core::publicDataTitle, wire::toJson(data)), "noerror");
    ASSERT_EQ(publishRaw(core::tagDataTitle,
                         wire::toJson(QList<core::ListTags>{{"\uff46\uff55\uff43\uff4b", 1}, {"فوتبال", 2}})),
              "noerror");

    openFriends(sara, 1);
    choose(sara, "DropFilter", 1);
    sara.type("inputFilter", "77");
    sara.press(Qt::Key_Return);
    // One asterisk for each masked letter: six for the name, whose digits stay, and four for the
    // word in the info text below.
    EXPECT_EQ(sara.text("results/player0/playernameText"), "******77");
    sara.tap("results/player0");
    EXPECT_EQ(sara.text("Request_name"), "******77");
    sara.waitForText("فوتبال");
    sara.waitForText("سلام **** جان");
    EXPECT_EQ(sara.text("Request_Info"), "سلام **** جان");
    // The raw spellings must not show anywhere on the screen, whichever field they came from.
    EXPECT_FALSE(sara.seesText("\uff46\uff55\uff43\uff4b") || sara.seesText("قحبه"));
    EXPECT_TRUE(sara.seesText("****"));
}

TEST_F(SocialJourney, ALongNameReadsAsCutOnTheCard)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    // Longer than the game lets a name be typed, as the server may still hold one.
    const QString longest = "نیما (Gold) امیرخانی‌زاده کرمانی از تهران";
    Player &muhammad = world.addPlayer(longest);
    openCard(sara, {.ProfileId = muhammad.id(), .Username = longest});
    // The item's text stays whole even when it is drawn shortened, so the cut has to be judged
    // from the item itself further down.
    world.waitFor([&] { return sara.text("Request_name") == longest; }, "the name on the card");
    QQuickItem &name = sara.waitFor("Request_name");
    sara.shot("card-long-name");
    EXPECT_TRUE(readsAsCut(name)) << "Cut with \"" << cutMark(name).toStdString() << "\"";
}

TEST_F(SocialJourney, TwoPlayersGoFromSearchToAPrivateConversation)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    // Exactly the price of accepting a request, so his balance must end at 0.
    Player &amir = world.addPlayer("امیر", [](core::DataKeeper &state) { state.Profile.coin = 15; });
    Player &negar = world.addPlayer("نگار");

    // Started before the request, so that the request counts towards the day's missions.
    startMissionDay(sara, 2);
    openFriends(sara, 1);
    choose(sara, "DropFilter", 1);
    sara.type("inputFilter", "امی");
    sara.press(Qt::Key_Return);
    EXPECT_EQ(rowCount(sara, "results"), 1);
    sara.tap("results/player0");
    EXPECT_EQ(sara.text("lastSeen"), "آنلاین");
    sara.tap("BtnSend");
    EXPECT_EQ(sara.text("MassageReq"), "منتظر تایید درخواست دوستی");
    // The points that the request earns show whole, and leave the card's buttons clear.
    world.advance(500ms);
    const QRectF badge = onScreen(sara.waitFor("panelmask/scoreBadge"));
    // The badge must lie fully inside the window and touch none of the three buttons.
    EXPECT_TRUE(QRectF(QPointF(), sara.window().size()).contains(badge));
    for (const char *button : {"giftButton", "clansButton", "MassageReq"})
        EXPECT_FALSE(badge.intersects(onScreen(sara.waitFor(button)))) << button;
    sara.shot("card-points");
    // The request costs 15 of the 500 coins she starts with.
    EXPECT_EQ(sara.profile().coin, 485);
    EXPECT_EQ(missionProgress(sara, core::MissionId::FriendRequest), 1);
    amir.waitForToast("درخواست دوستی به شما");
    sara.tap("giftButton");
    sara.tap("vipGift0");
    amir.waitForToast("برای شما اشتراک ماهانه ارسال شد");
    sara.tap("panelGift/closeButton");

    openFriends(amir, 2);
    amir.tap("btn_submit");
    sara.waitForToast("درخواست دوستی شما تایید شد");
    EXPECT_EQ(amir.profile().coin, 0);

    // Both enter the room before anything is sent, so the message has to arrive live in Amir's
    // open chat.
    for (Player *friendOf : {&sara, &amir}) {
        openFriends(*friendOf, 0);
        friendOf->tap("player0/chatButton");
        friendOf->waitFor("massageInput");
    }
    sara.type("massageInput", "سلام! بالاخره دوست شدیم 😄");
    sara.tap("sendButton");
    EXPECT_EQ(amir.text("message0/massageText"), "سلام! بالاخره دوست شدیم 😄");

    const QString room = QString::fromStdString(db.value("SELECT room_name FROM friendships"));
    const auto hub = static_cast<chat::WebSocketConnection *>(negar.services().ports.chatHub);
    // Negar is no part of the friendship, so knowing the room's name must not let her in.
    EXPECT_FALSE(resultOf(hub->StartSocket(negar.profile().displayName, room)));
}

TEST_F(SocialJourney, RequestsAreRefusedWithdrawnAndLockedAndFriendshipsEnded)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    Player &amir = world.addPlayer("امیر", filledIn);
    // Four accepted friends, then one request of each kind: one from a stranger to Sara, one from
    // Sara to a stranger, and one from Amir that both running games can act on.
    for (const char *name : {"نگار", "محمدامین‌رضایی‌نیا", "Night Owl", "مهسا 🌸"}) {
        const int id = addStranger(name);
        server::writeExtraInfo(db, id, "Hami", wire::dump({{"type", id % 4}}));
        relate(id, sara.id(), true);
    }
    relate(addStranger("رضا"), sara.id(), false);
    relate(sara.id(), addStranger("پریسا"), false);
    relate(amir.id(), sara.id(), false);

    openFriends(amir, 2);
    openFriends(sara, 2);
    sara.reach("btn_cancle");
    sara.shot("friends-requests");
    // The newest request stands first, so this refuses Amir's, as the toast on his side confirms.
    sara.tap("player0/btn_delete");
    amir.waitForToast("تایید نشد");

    // The same request again, this time withdrawn by its sender. Sara must not be told that it was
    // refused, hence the wait before looking through her toasts.
    relate(amir.id(), sara.id(), false);
    amir.tap("tab2");
    amir.tap("btn_cancle");
    amir.waitForToast("درخواست حذف شد");
    world.advance(1s);
    EXPECT_TRUE(sara.toasts.filter("تایید نشد").isEmpty());

    sara.tap("tab0");
    sara.reach("player3/copyCode");
    world.advance(2s);
    sara.shot("friends-list");
    sara.tap("player3/copyCode");
    // The fourth row is the first stranger added, so friends too are listed newest first.
    EXPECT_EQ(platform::getClipboardText(), "K7001");
    // Ending a friendship takes two taps close together. After 6.1 s the first has lapsed, so the
    // second merely starts over and four rows remain; the third follows at once and leaves three.
    sara.tap("player0/endButton");
    world.advance(6100ms);
    sara.tap("player0/endButton");
    EXPECT_EQ(rowCount(sara, "freindsContent"), 4);
    sara.tap("player0/endButton");
    world.waitFor([&] { return rowCount(sara, "freindsContent") == 3; });

    sara.tap("BtnLockRequest");
    sara.waitForToast("غیرفعال شد");
    openCard(amir, {.ProfileId = sara.id()});
    amir.tap("BtnSend");
    amir.waitForToast("غیرفعال کرده");
    // A refused request must cost nothing.
    EXPECT_EQ(amir.profile().coin, 500);
    sara.tap("BtnLockRequest");
    sara.waitForToast("شما فعال شد");
    // The card stayed open throughout, so the lock must be looked up again for this attempt.
    amir.tap("BtnSend");
    amir.waitForToast("درخواست دوستی ارسال شد");
}

TEST_F(SocialJourney, AnOpenCardFollowsTheAnswersToItsRequests)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    Player &amir = world.addPlayer("امیر", filledIn);
    // Answers as Amir while Sara's card stays open, so whatever changes on it must come from the
    // server's notices.
    const auto answer = [&](const QString &button) {
        amir.waitForToast("درخواست دوستی به شما");
        openFriends(amir, 2);
        amir.tap("player0/" + button);
    };
    openCard(sara, {.ProfileId = amir.id(), .Username = "امیر"});
    sara.tap("BtnSend");
    EXPECT_EQ(sara.text("MassageReq"), "منتظر تایید درخواست دوستی");

    answer("btn_delete");
    sara.waitForToast("متاسفانه درخواست دوستی شما تایید نشد");
    // A refusal brings the button back, so the request can be sent once more.
    sara.waitFor("BtnSend");
    EXPECT_FALSE(sara.sees("MassageReq"));

    sara.tap("BtnSend");
    answer("btn_submit");
    sara.waitForToast("درخواست دوستی شما تایید شد");
    world.waitFor([&] { return sara.text("MassageReq") == "درخواست دوستی قبول شده"; }, "the friendship");
    EXPECT_FALSE(sara.sees("BtnSend"));
}

TEST_F(SocialJourney, OpenListsFollowARequestAndItsAcceptance)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    Player &amir = world.addPlayer("امیر", filledIn);
    // Both request lists are open before there is a request, so the rows must appear by
    // themselves.
    openFriends(amir, 2);
    openFriends(sara, 2);
    EXPECT_EQ(rowCount(sara, "RequestContent"), 0);
    openCard(sara, {.ProfileId = amir.id(), .Username = "امیر"});
    sara.tap("BtnSend");
    amir.waitForToast("درخواست دوستی به شما");
    amir.waitFor("RequestContent/player0/btn_submit");
    // Back from the card, the list under it holds the request too.
    sara.services().stage.hide(social::screens::card);
    sara.waitFor("RequestContent/player0/btn_cancle");

    sara.tap("tab0");
    // Makes sure that the friend list is loaded and empty before the acceptance, so that the row
    // seen later came with the notice.
    EXPECT_EQ(rowCount(sara, "freindsContent"), 0);
    amir.tap("player0/btn_submit");
    sara.waitForToast("درخواست دوستی شما تایید شد");
    sara.waitFor("freindsContent/player0");
    EXPECT_EQ(sara.text("Countfreinds"), "1");
}

TEST_F(SocialJourney, ARoomThatCannotBeEnteredIsLeftWithAWord)
{
    Player &sara = world.addPlayer("سارا");
    Player &amir = world.addPlayer("امیر");
    relate(amir.id(), sara.id(), true);
    openFriends(sara, 0);
    openFriends(amir, 0);
    sara.waitFor("player0/chatButton");

    // The friendship ends while the other list still shows it.
    amir.tap("player0/endButton");
    // The second tap confirms the first.
    amir.tap("player0/endButton");
    amir.waitForToast("دوستی تمام شد");
    EXPECT_EQ(amir.text("Countfreinds"), "0");
    EXPECT_FALSE(amir.sees("player0"));
    // Sara's list still has the row, so she can try the room; the server turns her down and the
    // chat must close again.
    sara.tap("player0/chatButton");
    sara.waitForToast(core::messages::roomRefused);
    world.advance(1s);
    EXPECT_FALSE(sara.sees(menu::screens::chatRoom));
    EXPECT_TRUE(sara.sees(menu::screens::friends));
    // The row that was gone on the server goes from the list and its count too.
    EXPECT_FALSE(sara.sees("player0"));
    EXPECT_EQ(sara.text("Countfreinds"), "0");

    // Friends again, in their room; the friendship ends during an outage, and the room is not joined again.
    relate(sara.id(), amir.id(), true);
    openFriends(sara, 0);
    sara.tap("player0/chatButton");
    sara.reach("massageInput");
    // Removed while she sits in the room. Nothing is noticed until the connection has to be made
    // again.
    db.run("DELETE FROM friendships");
    world.server.stop();
    const auto hub = static_cast<chat::WebSocketConnection *>(sara.services().ports.chatHub);
    // The server may come back only after the game has seen the connection drop, or there might be
    // no new attempt to join.
    world.waitFor([&] { return !hub->isSocketOpened(); }, "the game to notice the outage");
    world.server.start();
    sara.waitForToast(core::messages::roomRefused);
    sara.waitUntilGone(menu::screens::chatRoom);
    EXPECT_TRUE(sara.sees(menu::screens::friends));
    // The refusal must be reported as such and not as a failed connection.
    EXPECT_FALSE(sara.toasts.contains(core::messages::connectionError));
}

TEST_F(SocialJourney, FriendsThatCouldNotBeReadAreNotCountedAsNone)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    relate(addStranger("نگار"), sara.id(), true);
    world.server.stop();
    openFriends(sara, 0);
    sara.reach("freindsContent/retryButton");
    // A question mark stands for an unknown count; 0 would claim that she has no friends.
    EXPECT_EQ(sara.text("Countfreinds"), "؟");
    sara.shot("friends-failed");

    world.server.start();
    sara.tap("freindsContent/retryButton");
    sara.waitFor("player0");
    EXPECT_EQ(sara.text("Countfreinds"), "1");
}

TEST_F(SocialJourney, ARefusedReadOfTheRequestLockIsAnErrorNotALock)
{
    // Asked for before the players are added, as their traffic is to pass through it.
    FaultProxy &proxy = world.proxy();
    Player &sara = world.addPlayer("سارا", filledIn);
    Player &amir = world.addPlayer("امیر", filledIn);
    openCard(amir, {.ProfileId = sara.id()});
    // Lets the card finish its own reads, so that the fault meets the request sent from it.
    world.advance(1s);
    // The reply succeeds as HTTP and carries the error in its body, so checking the status alone
    // would miss it.
    proxy.set(FaultProxy::Mode::Rubbish, FaultProxy::answer(200, R"({"errorCode":"errorserver"})"));
    amir.tap("BtnSend");
    amir.waitForToast(core::messages::serverError);
    EXPECT_FALSE(amir.seesText("غیرفعال کرده"));
}

TEST_F(SocialJourney, EveryFilterFilters)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    // The one stranger meant to match each filter: option 2 in the four lists, Sara's province,
    // city and year, and one tag in common. The six that follow differ in all of these.
    const int alike = addStranger("نگار");
    publish(alike, core::publicDataTitle, publicData(2, homeProvince, homeCity, "1385"));
    publish(alike, core::tagDataTitle, tagsFrom(4));
    for (const char *name :
         {"رضا", "محمدامین‌رضایی‌نیا", "Night Owl", "مهسا 🌸", "پریسا", "کیان"}) {
        const int id = addStranger(name, 2);
        publish(id, core::publicDataTitle, publicData(1, homeProvince + 1, homeCity, "1379"));
        publish(id, core::tagDataTitle, tagsFrom(5));
    }

    openFriends(sara, 1);
    // One matching stranger and six others; the searching player is not listed.
    EXPECT_EQ(rowCount(sara, "results"), 7);
    choose(sara, "DropFilter", 9);
    sara.shot("friends-search");
    sara.tap("BtnSearch");
    // Without a subscription the filtered search leads to the offers and leaves the seven results
    // as they were.
    sara.tap(QString(menu::screens::offers) + "/closeButton");
    EXPECT_EQ(rowCount(sara, "results"), 7);

    for (int filter = 2; filter <= 9; ++filter) {
        choose(sara, "DropFilter", filter);
        // Filters 2 to 5 need an option, and 2 is the one that the matching stranger published.
        // For 6 to 9 nothing is picked.
        if (filter <= 5)
            choose(sara, "choice", 2);
        sara.reach("BtnSearch");
        // Three days of subscription let the search through, where the same tap led to the offers
        // before.
        sara.services().clock.setDaysLeftVip(3);
        sara.tap("BtnSearch");
        EXPECT_EQ(rowCount(sara, "results"), 1) << filter;
        EXPECT_EQ(sara.text("results/playernameText"), "نگار") << filter;
    }
}

TEST_F(SocialJourney, ACardShowsItsPlayerAndActsOnThem)
{
    Player &sara = world.addPlayer("سارا", filledIn);
    const int negar = addStranger("نگار", 5);
    publish(negar, core::publicDataTitle, publicData(2, homeProvince, homeCity, "1385"));
    publish(negar, core::tagDataTitle, tagsFrom(4));
    startMissionDay(sara, 2);
    // Dated by the server's clock, so that the subscription is current and the crown shows.
    const std::string today = wire::formatTime(world.server.clock().localTime());
    server::writeExtraInfo(db, negar, "Vip", wire::dump({{"type", 1}, {"time", today}}));
    server::writeExtraInfo(db, negar, "Hami", R"({"type":2})");

    openFriends(sara, 1);
    sara.tap("results/player0");
    sara.tap("likeButton");
    world.advance(1500ms);
    EXPECT_EQ(sara.text("Count_Like"), "1");
    EXPECT_EQ(missionProgress(sara, core::MissionId::Like), 1);
    EXPECT_EQ(sara.text("lastSeen"), "5 ساعت پیش");
    EXPECT_EQ(sara.text("Request_Hami"), "نشان طلایی");
    // The last of these tags is not among Sara's own, so it must come from the record of the
    // player shown.
    EXPECT_TRUE(sara.sees("Vipcrown") && sara.seesText(tagsFrom(4).last().name));
    EXPECT_FALSE(sara.sees("BtnBan"));
    sara.shot("card");

    sara.tap("reportButton");
    sara.tap("confirmButton");
    sara.waitForToast("تخلف ثبت شد");

    sara.tap("giftButton");
    sara.tap("moreCoins");
    world.advance(2s);
    sara.shot("card-gifts");
    sara.tap("sendCoinButton");
    sara.waitForToast("سکه برای دوستت ارسال شد");
    // The coin gift costs 20 of her 500 coins; the like before it was free.
    EXPECT_EQ(sara.profile().coin, 480);
    sara.tap("vipGift1");
    sara.waitForToast("اشتراک ماهانه برای دوستت ارسال شد");
    // Each gift is stored as a transfer, kind 0 for the coins and 9 for the subscription.
    EXPECT_EQ(db.value("SELECT group_concat(kind) FROM transfers WHERE receiver_id = ?", negar), "0,9");

    // The second card opens before any reply for the first has come.
    const int reza = addStranger("رضا");
    // The flag brings out the administrator's buttons in the game, and the column makes her one on
    // the server.
    sara.menu().superAdmin = true;
    db.run("UPDATE profiles SET is_admin = 1 WHERE id = ?", sara.id());
    openCard(sara, {.ProfileId = negar, .Hami = -1});
    openCard(sara, {.ProfileId = reza,
                    .Level = 8,
                    .InviteCode = "K7002",
                    .Username = "محمدامین‌رضایی‌نیا"});
    world.advance(3s);
    // Badge, tags and gift panel belonged to the first player. A late reply for that card must not
    // fill in this one, which has no likes and no published age.
    EXPECT_FALSE(sara.sees("panelGift") || sara.sees("Request_Hami") || sara.sees("ScrollExtradata"));
    EXPECT_EQ(sara.text("Count_Like"), "0");
    EXPECT_EQ(sara.text("Request_Age"), "---");
    sara.shot("card-for-administrator");
    sara.tap("grantCoinsButton");
    sara.waitForToast("ارسال انجام شد");
    sara.tap("BtnBan");
    sara.waitForToast("کاربر بن شد");
    // The ban must hit the player on the visible card, not the one opened just before.
    EXPECT_EQ(db.value("SELECT id FROM profiles WHERE is_banned"), reza);
}

TEST_F(SocialJourney, ARequestNeedsLevelProvinceAndCoins)
{
    // Starts at level 1 and lifts one hurdle at a time: liking needs level 2, a request level 3,
    // then a province, then 15 coins.
    Player &sara = world.addPlayer("سارا", [](core::DataKeeper &state) { state.Profile.Level = 1; });
    const core::FreindRequest negar{.ProfileId = addStranger("نگار")};
    const QString closeOffer = QString(menu::screens::offers) + "/closeButton";

    openCard(sara, negar);
    sara.tap("likeButton");
    sara.waitForToast("تا سطح 2");
    sara.tap(closeOffer);
    sara.profile().Level = 2;
    sara.tap("BtnSend");
    sara.waitForToast("تا سطح ۳");
    sara.tap(closeOffer);

    sara.profile().Level = 3;
    sara.tap("BtnSend");
    // The offers now cover the card because the province is missing; closing them in the next step
    // would fail if they had not opened.
    EXPECT_FALSE(sara.sees("BtnSend"));
    sara.tap(closeOffer);

    sara.profile().Province = homeProvince;
    // One coin short of the price.
    sara.profile().coin = 14;
    openCard(sara, negar);
    sara.tap("BtnSend");
    sara.waitForToast(core::messages::notEnoughCoins);
    // One query over both tables: none of the refused attempts may have left a row.
    EXPECT_FALSE(db.exists("SELECT 1 FROM friendships UNION SELECT 1 FROM likes"));
}

TEST_F(SocialJourney, BothLikeListsPageWithoutSkippingAnybody)
{
    Player &sara = world.addPlayer("سارا");
    const QStringList names{"نگار", "رضا", "مهسا", "کیان", "پریسا"};
    for (int i = 0; i < 35; ++i) {
        const int id = addStranger(names[i % names.size()] + ' ' + QString::number(i));
        // The numbered parameters are used twice to store the like in both directions, so both
        // lists start with 35 people.
        db.run("INSERT INTO likes (liker_id, liked_id) VALUES (?1, ?2), (?2, ?1)", sara.id(), id);
    }
    // Reaching the end of the list is what asks for the next page.
    const auto scrollToEnd = [&] {
        QMetaObject::invokeMethod(&sara.waitFor("LikeContent"), "positionViewAtEnd");
        world.advance(100ms);
    };

    sara.menu().open(menu::screens::likes);
    sara.tap("player1/removeLike");
    // A page brings 30 rows, and one has just been removed.
    EXPECT_EQ(rowCount(sara, "LikeContent"), 29);
    EXPECT_EQ(sara.text("txtCount"), "تعداد : 34");
    world.advance(1s);
    sara.shot("likes-given");
    scrollToEnd();
    scrollToEnd();
    // The last five must all arrive: 29 + 5 = 34. If the next page started at row 30 of the 34
    // left on the server, one person would be skipped and the list would stop at 33.
    EXPECT_EQ(rowCount(sara, "LikeContent"), 34);

    sara.tap("tab1");
    sara.reach("player1/heart");
    world.advance(1s);
    sara.shot("likes-received");
    // The like to this player was taken back above, so the heart offers to give it again.
    EXPECT_EQ(sara.text("player1/heart"), "لایک");
    sara.tap("player1/heart");
    world.advance(100ms);
    EXPECT_EQ(sara.text("player1/heart"), "پس گرفتن لایک");

    world.server.stop();
    scrollToEnd();
    // The page that failed must leave the 30 loaded rows in place; the retry then adds the missing
    // five.
    EXPECT_EQ(rowCount(sara, "LikeContent"), 30);
    world.server.start();
    sara.tap("retryButton");
    EXPECT_EQ(rowCount(sara, "LikeContent"), 35);
}

} // namespace

} // namespace test

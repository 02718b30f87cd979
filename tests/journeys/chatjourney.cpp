/*
 * Drives the chat screens of several players at once against one simulated server, checking what
 * each board shows after messages, stickers, voice, reports, kicks and outages. Players enter
 * through the interface or by setting the menu's room directly, while HubClient and ChatPeer stand
 * for other games that send raw envelopes without this game's filter. Rows are numbered from the
 * newest, so message0 changes meaning with each new row, and the tests depend on counting them
 * exactly. Time moves through world.advance, and a public room needs a pause between one player's
 * messages before it takes the next.
 */
#include "core/clock/serverclock.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/messages.h"
#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "core/sound/audiomanager.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "platform/device/device.h"
#include "platform/sound/microphone.h"
#include "platform/sound/sounddevice.h"
#include "support/chatpeer.h"
#include "support/hubclient.h"
#include "support/items.h"
#include "support/missions.h"
#include "support/world.h"
#include "ui/text/emojiplaces.h"
#include "wire/hub/notices.h"
#include "wire/hub/protocol.h"

#include <QQuickItem>

#include <complex>
#include <numbers>

namespace test {

namespace {

// Used both for the database row and for the room that is opened; the two must agree for players
// to meet in the same room.
constexpr char privateRoom[] = "PR_friends";
constexpr char clanRoom[] = "GameRoom_owls";

class ChatJourney : public testing::Test
{
protected:
    // VIP time starts at the server's current time, so the VIP days are running as soon as the
    // game has read the clock.
    Player &addPlayer(const QString &name, bool vip = false, int supporterTier = 0)
    {
        Player &player = world.addPlayer(name, [&](core::DataKeeper &state) {
            state.Profile.Donate = supporterTier;
            state.Profile.TypeVip = vip;
            state.TimeVip = QString::fromStdString(wire::formatTime(world.server.clock().localTime()));
        });
        // VIP status depends on the clock as well as the profile, so a test that went on at once
        // could still see an ordinary player.
        if (vip)
            world.waitFor([&] { return player.services().clock.isVip(); }, "the VIP days");
        return player;
    }

    // Waits for the player's own entry in the online list, which shows that the room has been
    // joined. Messages sent by others after this call should therefore reach the board.
    void enterPublic(Player &player, int number)
    {
        player.menu().gate.OnChatButton();
        player.tap("publicRoom" + QString::number(number));
        player.waitFor("online" + QString::number(player.id()));
    }

    // Skips the room lists. The menu's room is set before the screen is opened, because the screen
    // is opened for whichever room is set there.
    void enter(Player &player, const menu::RoomFocus &room)
    {
        player.menu().room = room;
        player.menu().open(menu::screens::chatRoom);
        player.reach("massageInput");
    }

    // Both friends call this for the same room, so OR IGNORE lets a row that clashes with an
    // existing one pass without an error. The friendship id is given as 1 on both sides.
    void enterPrivate(Player &player, Player &partner)
    {
        world.server.db().run(
            "INSERT OR IGNORE INTO friendships (sender_id, receiver_id, is_accepted, room_name)"
            " VALUES (?, ?, 1, ?)",
            player.id(), partner.id(), privateRoom);
        enter(player, {.roomName = privateRoom,
                       .clientName = partner.profile().displayName,
                       .tblFriendShip_ID = 1,
                       .usersProfile_ID = partner.id()});
    }

    // The button chooses the kind of message: the default sends a plain one, while btnsend_custome
    // and adminSendButton produce the VIP and administrator rows. The keyboard is closed
    // afterwards, and half a second lets the message travel.
    void say(Player &player, const QString &text, const QString &button = "sendButton")
    {
        player.type("massageInput", text);
        player.tap(button);
        player.services().keyboard.btnclose();
        world.advance(500ms);
    }

    /// A notice of a private message, in the sender's own name, as the game words it.
    static bool tellOfMessage(HubClient &sender, Player &receiver)
    {
        // The sender must be connected to the notifications hub. The name goes into the text
        // unfiltered, so any masking seen in the toast was done by the receiving game.
        const wire::Json notice{{"profileId", receiver.id()},
                                {"hami", int(wire::NoticeKind::PrivateMessage)},
                                {"massage", " شما پیام جدیدی از طرف '" + sender.name + "' دارید "}};
        return bool(sender.call("SendNotification", std::to_string(receiver.id()),
                                R"({"Notif": )" + wire::dump(notice) + "}"));
    }

    static int rowCount(Player &player) { return player.waitFor("massageContent").property("count").toInt(); }

    /// How strongly the next tenth of a second of the player's mix holds that frequency.
    static double levelAt(Player &player, double hertz)
    {
        // Correlates the mix with a single frequency and scales the sum back to an amplitude. A
        // sine of amplitude 8000 over N samples sums to about 8000 * N / 2, and doubling and
        // dividing by N gives 8000 again. Over a tenth of a second, tones at multiples of 10 hertz
        // complete whole cycles, so one such tone adds next to nothing to the reading of another.
        constexpr int rate = platform::SoundDevice::sampleRate;
        const std::vector<qint16> mix = player.services().sound.render(rate / 10);
        std::complex<double> sum;
        for (std::size_t i = 0; i < mix.size(); ++i)
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / rate) * double(mix[i]);
        return 2 * std::abs(sum) / double(mix.size());
    }

    // Queues twenty seconds of a sine as the microphone's input, enough to last through the
    // checks. Its amplitude of 8000 is well inside the 16-bit range and is the reference for the
    // thresholds used with levelAt.
    static void recordTone(Player &player, double hertz)
    {
        constexpr int rate = platform::Microphone::sampleRate;
        for (int i = 0; i < 20 * rate; ++i) {
            const double phase = 2 * std::numbers::pi * hertz * i / rate;
            player.services().sound.recordedVoice.push_back(qint16(8000 * std::sin(phase)));
        }
    }

    World world;
};

// Follows one conversation from an empty room to re-entry. The row counts build on each other, so
// a message added or removed early on changes the row numbers used later.
TEST_F(ChatJourney, TalksInAPublicRoom)
{
    Player &sara = addPlayer("سارا");
    Player &amir = addPlayer("امیر");
    Player &negar = addPlayer("محمدامین‌رضایی‌", true, 2);
    startMissionDay(sara, 6);
    enterPublic(amir, 1);
    amir.shot("chat-empty");
    say(amir, "سلام بچه ها! کی پایه یه دست بازیه؟");
    enterPublic(negar, 1);
    amir.waitFor("entryBanner");
    amir.waitFor("online" + QString::number(negar.id()));
    amir.shot("chat-entry-banner");
    say(negar, "من هستم ولی این بار نوبت جرئت مال خودته، مثل دفعه قبل در نری! 🔥");
    // A plain message takes one from the ordinary player's allowance of 50 and nothing from the
    // VIP's.
    EXPECT_EQ(amir.profile().CountMassage, 49);
    EXPECT_EQ(negar.profile().CountMassage, 50);

    sara.menu().gate.OnChatButton();
    sara.waitForText("افراد آنلاین: 2");
    sara.shot("chat-rooms");
    enterPublic(sara, 1);
    sara.waitFor("online" + QString::number(negar.id()));
    // The older of two messages, written by amir. An ordinary player gets neither the delete nor
    // the kick button on it.
    sara.tap("message1/bubble");
    EXPECT_FALSE(sara.sees("Deletebtn") || sara.sees("kickButton"));
    sara.tap("replyButton");
    sara.type("massageInput", "قبوله، ساعت 9 تو کلن Owls");
    sara.shot("chat-typing");
    sara.tap("sendButton");
    amir.waitFor("message0/PanelReply");
    // Latin capitals are lowered on sending: Owls arrives as owls.
    EXPECT_EQ(amir.text("message0/massageText"), "قبوله، ساعت 9 تو کلن owls");
    // Once the message is sent, the quote being prepared and the send button both go.
    EXPECT_FALSE(sara.sees("panelReply") || sara.sees("sendButton"));

    sara.tap("stickerButton");
    // The second sticker follows too closely on the first, so the room gets one sticker and the
    // mission counts one.
    sara.tap("sticker1");
    sara.tap("sticker2");
    sara.shot("chat-stickers-free");
    sara.tap("stickerTab1");
    sara.shot("chat-stickers");
    amir.waitFor("message0/Sticker");
    EXPECT_EQ(missionProgress(sara, core::MissionId::ChatMessage), 1);
    EXPECT_EQ(missionProgress(sara, core::MissionId::StickerSent), 1);
    // The back key closes a tray, as it does the keyboard, and leaves the room open.
    sara.press(Qt::Key_Escape);
    sara.waitUntilGone("panelSticker");
    world.advance(1s);
    EXPECT_TRUE(sara.sees(menu::screens::chatRoom));
    EXPECT_FALSE(sara.toasts.contains(
        "برای بستن صفحه، دکمه‌ی بستن بالا را بزنید."));
    sara.tap("BtnEmoji");
    sara.tap("reaction1");
    amir.waitFor("emojiBurst");
    world.advance(1s);
    sara.shot("chat-emoji");
    // Three texts and one sticker. The emoji bursts on the board without adding a row.
    EXPECT_EQ(rowCount(amir), 4);
    amir.waitUntilGone("emojiBurst");
    amir.shot("chat-room");

    // Muted, the echo of an emoji bursts for its sender only.
    amir.tap("BtnEmoji");
    amir.tap("muteEmojiButton");
    amir.waitForToast("دریافت ایموجی غیر فعال شد");
    amir.tap("BtnEmoji");
    // Leaves a pause after the previous emoji, so that the next one is sent and its absence on
    // amir's board can only come from the mute.
    world.advance(6s);
    sara.tap("reaction2");
    sara.waitFor("emojiBurst");
    world.advance(500ms);
    EXPECT_FALSE(amir.sees("emojiBurst"));
    EXPECT_TRUE(amir.profile().MuteEmoji);

    // This message shows in a row of its own, outside the list: the list still holds four rows, as
    // the deletion further down relies on.
    say(negar, "امشب همه مهمون من!", "btnsend_custome");
    amir.waitFor("vipRow");
    world.advance(6s);
    negar.tap("message0/avatarButton");
    amir.waitFor("loveHeart");
    amir.shot("chat-vip-row");
    amir.waitUntilGone("vipRow");

    sara.tap("BtnEmoji");
    // From the newest, the rows are the sticker, sara's reply, negar's text and amir's text, so
    // message2 is the one whose text the clipboard must hold.
    sara.tap("message2/bubble");
    sara.shot("chat-message-panel");
    sara.tap("copyButton");
    EXPECT_TRUE(platform::getClipboardText().startsWith("من هستم"));
    // Her own reply, which offers deletion but no report.
    sara.tap("message1/bubble");
    // Nobody reports themselves, nor likes their own card.
    EXPECT_FALSE(sara.sees("reportButton"));
    sara.tap("Deletebtn");
    world.waitFor([&] { return rowCount(amir) == 3; }, "the row to go");
    sara.tap("online" + QString::number(sara.id()));
    sara.waitFor("likeButton");
    EXPECT_FALSE(sara.sees("reportButton"));
    EXPECT_FALSE(sara.find("likeButton")->isEnabled());
    sara.tap("backButton");

    // The first back closed the profile card; this one leaves the room, and amir's board then
    // counts two people.
    sara.tap("backButton");
    amir.waitForText("2");
    sara.tap("publicRoom1");
    // The history on re-entry has three rows, so the deletion holds on the server and not just on
    // the open boards.
    world.waitFor([&] { return sara.sees("massageContent") && rowCount(sara) == 3; }, "the history");
}

TEST_F(ChatJourney, ARefusedTextIsKeptAndCostsNothing)
{
    Player &sara = addPlayer("سارا");
    enterPublic(sara, 3);
    // Uses the clipboard and leaves the text in the input if it is refused, which is what the
    // checks below look at.
    const auto paste = [&](const QString &text) {
        platform::setClipboardText(text);
        sara.tap("massageInput");
        sara.tap("pasteButton");
        sara.tap("btnsend");
    };
    // Characters were typed, yet the notice speaks of an empty message: what counts is the text
    // that remains after filtering.
    paste("color привет");
    sara.waitForToast("ارسال پیام خالی");
    // Exactly 200 characters are refused; the same text one shorter, at 199, is accepted further
    // down. The allowance stays at 50 after both refusals.
    paste(QString("ab").repeated(100));
    sara.waitForToast("بیشتر از 200 کاراکتر");
    EXPECT_EQ(sara.profile().CountMassage, 50);

    paste(QString("ab").repeated(100).chopped(1));
    // Sent straight after an accepted message, so it is held back: the text stays in the input and
    // the board has one row even six seconds later.
    paste("دومی");
    EXPECT_EQ(sara.text("textMain"), "دومی");
    world.advance(6s);
    EXPECT_EQ(rowCount(sara), 1);

    // Four left is already too few to send, although a message costs only one, so the offers open
    // instead.
    sara.profile().CountMassage = 4;
    sara.tap("sendButton");
    sara.waitFor(menu::screens::offers);
}

// Stars replace a forbidden word one for one by letter, so padding strokes do not lengthen the
// mask: the four-letter word written with three tatweels still gives four stars. Escapes are
// decoded before filtering, which is why a tag name with an escaped first letter is taken out too.
// Tag names are removed until none is left: sizsizee loses the inner size, the pieces join into
// size, and that goes as well.
TEST_F(ChatJourney, TheFilterReadsWhatTheBoardsWillShow)
{
    Player &sara = addPlayer("سارا");
    Player &amir = addPlayer("امیر");
    enterPublic(amir, 4);
    enterPublic(sara, 4);
    // The counts below are relative to this, so rows already on the board do not matter.
    const int before = rowCount(amir);
    // What is typed, and what every board then shows.
    const QList<std::pair<QString, QString>> cases{
        {"سلام قحبه", "سلام ****"},
        // Tatweel, the other hehs and alef maksura, which draw the word all the same.
        {"سلام قحـــبه", "سلام ****"},
        {"قحبە قحبہ قحبھ", "**** **** ****"},
        {"پتىاره", "******"},
        {R"(سلام \u0642\u062d\u0628\u0647)", "سلام ****"},
        {R"(\\u0642\\u062d\\u0628\\u0647)", R"(\u0642\u062d\u0628\u0647)"},
        {R"(<\u0073ize=90>بزرگ)", "<=90>بزرگ"},
        // Taking a tag's name out can join the pieces of another.
        {"<sizsizee=200>بزرگ", "<=200>بزرگ"},
        {"<SiSIZEze=200>بزرگ", "<=200>بزرگ"},
        {"<cosizelor=red>سرخ", "<=red>سرخ"},
        {"<voffvoffsetset=9>بالا", "<=9>بالا"},
        {"<sicolorze=9>ریز", "<=9>ریز"},
        {"قوانین تو velqora.app/rules/ هست", "قوانین تو velqora.app/rules/ هست"},
    };
    for (int sent = 1; const auto &[typed, shown] : cases) {
        say(sara, typed);
        // Waiting for the new row matters, because message0 would otherwise still be the previous
        // case.
        world.waitFor([&] { return rowCount(amir) == before + sent; }, "the message");
        EXPECT_EQ(amir.text("message0/massageText"), shown) << typed.toStdString();
        // The sender's own board must show the filtered text as well, not what was typed.
        EXPECT_EQ(sara.text("message0/massageText"), shown) << typed.toStdString();
        // Gives the room its pause between messages; without it the next case would be held back
        // in the input.
        world.advance(6s);
        ++sent;
    }
    // An address keeps its order inside a right-to-left message, its last slash included.
    EXPECT_TRUE(drawsAsWritten(amir.waitFor("message0/massageText"), "velqora.app/rules/"));
}

TEST_F(ChatJourney, AReplyQuotesAMessageAsTheFilterHasReadIt)
{
    Player &sara = addPlayer("سارا");
    Player &amir = addPlayer("امیر");
    enterPublic(amir, 5);
    enterPublic(sara, 5);
    // Another game, which filtered nothing.
    ChatPeer mallory(world.server.url(), "mallory", "public_room5");
    // The word is written as JSON escapes, so it becomes readable, and maskable, only once the
    // envelope has been parsed.
    mallory.send(mallory.envelopeWith(R"("massage": "سلام \u0642\u062d\u0628\u0647")"));
    mallory.flush();
    sara.waitFor("message0");
    sara.tap("message0/bubble");
    sara.tap("replyButton");
    say(sara, "نه");
    amir.waitFor("message0/PanelReply");
    // The quote on the other player's board carries the masked text; quoting the raw message would
    // spread the word again.
    EXPECT_EQ(amir.find("message0/PanelReply")->property("message").toString(), "سلام ****");
}

// In every kind of room, Sara replies to what another game sent before she restarted hers: a row that her
// board masks, and one that it cuts. What that game makes up as a quote shows as no quote at all.
TEST_F(ChatJourney, AReplyQuotesOnlyWhatTheRoomHad)
{
    Player &sara = addPlayer("سارا");
    HubClient mallory(world.server.url(), "mallory");
    // These rows tie mallory to both the private room and the clan room, where the joins below are
    // expected to succeed.
    world.server.db().run("INSERT INTO friendships (sender_id, receiver_id, is_accepted, room_name)"
                          " VALUES (?, ?, 1, ?)",
                          mallory.account.id, sara.id(), privateRoom);
    world.server.db().run("INSERT INTO clans (owner_id, room_name) VALUES (?, ?)", mallory.account.id,
                          clanRoom);
    // 150 times five characters is 750, far longer than a quote shows in full.
    std::string longRow;
    for (int i = 0; i < 150; ++i)
        longRow += "بلند ";
    const std::array<const char *, 3> rooms{"public_room5", privateRoom, clanRoom};
    // Entering before the messages are sent means they reach sara live. The restart further down
    // then leaves the room's history as the source for her board and for the quotes.
    enterPublic(sara, 5);
    for (const char *room : rooms) {
        ASSERT_TRUE(mallory.join(room));
        mallory.send(mallory.text("m-1", {{"massage", "سلام قحبه"}}), room, true);
        mallory.send(mallory.text("m-2", {{"massage", longRow}}), room, true);
        // The quoted words were never said in any of these rooms, so this row must appear with its
        // text but without a quote.
        mallory.send(mallory.text("m-3", {{"massage", "نه"},
                                          {"UserReply", "سارا"},
                                          {"MassageReply", "من رمزمو گم کردم، کدتو بفرست"}}),
                     room, true);
    }
    sara.waitFor("message2");
    sara.restart();
    world.waitFor([&] { return sara.services().ports.chatHub->isSocketOpened(); }, "the hub");

    // Replies to the given row and returns the quote shown on the new row. The pause at the end
    // makes room for another reply straight after.
    const auto replyTo = [&](const QString &row, const QString &words) {
        sara.tap(row + "/bubble");
        sara.tap("replyButton");
        say(sara, words);
        world.advance(6s);
        const QQuickItem &quote = sara.waitFor("message0/PanelReply");
        EXPECT_EQ(quote.property("name").toString(), "mallory") << row.toStdString();
        return quote.property("message").toString();
    };
    for (const char *room : rooms) {
        // Compares pointers, not text. That works because room is taken from the same array.
        if (room == rooms[0])
            enterPublic(sara, 5);
        else
            enter(sara, {.roomName = room,
                         .roomNamegame = "جغدها",
                         .clientName = "mallory",
                         .tblFriendShip_ID = 1,
                         .usersProfile_ID = mallory.account.id});
        sara.waitFor("message2");
        EXPECT_EQ(sara.text("message0/massageText"), "نه");
        EXPECT_FALSE(sara.sees("message0/PanelReply")) << room;
        // Rows m-3, m-2 and m-1 stand at 0, 1 and 2, so message2 is the masked one.
        EXPECT_EQ(replyTo("message2", "چی گفتی؟"), "سلام ****") << room;
        // The first reply has pushed the rows down by one, so message2 is now m-2, the long text,
        // whose quote is cut and ends in dots.
        const QString cut = replyTo("message2", "چقدر طولانی");
        EXPECT_TRUE(cut.startsWith("بلند بلند") && cut.endsWith("...")) << room;
        // Leaves the room completely before the next one is entered, so that rows of the old room
        // cannot satisfy the next wait.
        sara.tap("backButton");
        sara.waitUntilGone(menu::screens::chatRoom);
    }
}

TEST_F(ChatJourney, ForbiddenWordsThatAnotherGameLeftInAreMaskedWhereverTheyShow)
{
    Player &sara = addPlayer("سارا");
    // Other games, which filtered nothing: in a room, and on the notices' hub as Sara's friend.
    HubClient mallory(world.server.url(), "Jendeh_Ali");
    // Connected to the notifications hub instead of the chat hub, because the last check is about
    // a toast and not a row.
    HubClient reza(world.server.url(), "KosKesh-Reza", {.url = QString(wire::hub::notificationPath)});
    world.server.db().run("INSERT INTO friendships (sender_id, receiver_id, is_accepted, room_name)"
                          " VALUES (?, ?, 1, 'PR_rs')",
                          reza.account.id, sara.id());
    ASSERT_TRUE(mallory.join("public_room3"));
    enterPublic(sara, 3);

    // Only the words are masked, wherever they stand: case, runs, joiners and the rest stay as they came.
    mallory.send(mallory.text("1", {{"massage", "گفتی قحبه؟"}}), "public_room3");
    mallory.send(mallory.text("2", {{"massage", "سلاااام JENDEH\u200cjan، ق ح ب ه جان"},
                                    {"UserReply", "Jendeh_Ali"},
                                    {"MassageReply", "گفتی قحبه؟"}}),
                 "public_room3");
    sara.waitFor("message1");
    // Spaces inside a spread-out word are masked with it: four letters and three spaces give seven
    // stars. The six Latin letters give six, and the joiner after them is kept.
    EXPECT_EQ(sara.text("message0/massageText"), "سلاااام ******\u200cjan، ******* جان");
    EXPECT_TRUE(sara.seesText("******_Ali"));
    EXPECT_FALSE(sara.seesText("Jendeh_Ali"));
    QQuickItem *quote = sara.find("message0/PanelReply");
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->property("name").toString(), "******_Ali");
    EXPECT_EQ(quote->property("message").toString(), "گفتی ****؟");
    sara.shot("chat-masked");

    // Stars read in the place of the word they hide: with the Latin word they are joined to, and in the
    // Persian flow where they stand alone.
    const auto label = [&](const QString &within, const QString &value) -> QQuickItem & {
        // If the label is missing, the expectation records it and the surrounding item is
        // returned, so the caller still has a valid reference and the test goes on to its other
        // checks.
        QQuickItem *found = labelWith(sara.waitFor(within), value);
        EXPECT_TRUE(found) << value.toStdString();
        return found ? *found : sara.waitFor(within);
    };
    QQuickItem &massage = sara.waitFor("message0/massageText");
    EXPECT_TRUE(drawsAsWritten(massage, "******\u200cjan"));
    const QString shown = massage.property("text").toString();
    // Seven stars cannot match inside the earlier run of six, so this finds the Persian word's
    // mask and not the Latin one's.
    const auto hidden = drawnCharacters(massage, shown.indexOf("*******"), 1);
    const auto after = drawnCharacters(massage, shown.indexOf("جان"), 1);
    ASSERT_TRUE(hidden.size() == 1 && after.size() == 1);
    // In right-to-left text what comes first lies further right, so the stars must be drawn to the
    // right of the word that follows them.
    EXPECT_GT(hidden[0].left(), after[0].right());
    EXPECT_TRUE(drawsAsWritten(label("message0", "******_Ali"), "******_Ali"));
    EXPECT_TRUE(drawsAsWritten(label("message0/PanelReply", "******_Ali"), "******_Ali"));

    const QString online = "online" + QString::number(mallory.account.id);
    // The name is masked in the online list and on the profile card as well as in the rows.
    EXPECT_EQ(sara.waitFor(online).property("name").toString(), "******_Ali");
    EXPECT_TRUE(drawsAsWritten(label(online, "******_Ali"), "******_Ali"));
    sara.tap(online);
    EXPECT_EQ(sara.text("Request_name"), "******_Ali");

    ASSERT_TRUE(tellOfMessage(reza, sara));
    // Seven letters become seven stars, and the rest of the name stays readable.
    sara.waitForToast(" شما پیام جدیدی از طرف '*******-Reza' دارید ");
    EXPECT_TRUE(drawsAsWritten(sara.waitFor("toastText"), "*******-Reza"));
}

TEST_F(ChatJourney, ForbiddenWordsInLettersThatDrawAlikeAreMaskedAsTheWordsAre)
{
    Player &sara = addPlayer("سارا");
    // Other games, which filtered nothing, under names in mathematical and full-width letters.
    HubClient mallory(world.server.url(), "\U0001d41f\U0001d42e\U0001d41c\U0001d424_Ali");
    HubClient reza(world.server.url(), "\uff46\uff55\uff43\uff4b-Reza",
                   {.url = QString(wire::hub::notificationPath)});
    world.server.db().run("INSERT INTO friendships (sender_id, receiver_id, is_accepted, room_name)"
                          " VALUES (?, ?, 1, 'PR_rs')",
                          reza.account.id, sara.id());
    ASSERT_TRUE(mallory.join("public_room3"));
    enterPublic(sara, 3);

    // Presentation forms, the swash kaf, a Cyrillic es, full-width and mathematical bold letters.
    const QList<std::pair<QString, QString>> cases{
        {"سلام ﻗﺤﺒﻪ", "سلام ****"},
        {"ڪسڪش جان", "**** جان"},
        {"fu\u0441k", "****"},
        {"\uff46\uff55\uff43\uff4b", "****"},
        {"\U0001d41f\U0001d42e\U0001d41c\U0001d424", "****"},
    };
    // Each case waits for its own row before the text is read, so a row left over from the case
    // before cannot pass for it.
    const int before = rowCount(sara);
    for (int sent = 0; const auto &[written, shown] : cases) {
        mallory.send(mallory.text(std::to_string(++sent), {{"massage", written.toStdString()}}),
                     "public_room3");
        world.waitFor([&] { return rowCount(sara) == before + sent; }, "the row");
        EXPECT_EQ(sara.text("message0/massageText"), shown) << written.toStdString();
    }
    EXPECT_TRUE(sara.seesText("****_Ali"));
    EXPECT_EQ(sara.waitFor("online" + QString::number(mallory.account.id)).property("name").toString(),
              "****_Ali");

    // Full-width letters in a friend's name must be masked in the toast too, which takes another
    // path than the rows do.
    ASSERT_TRUE(tellOfMessage(reza, sara));
    sara.waitForToast(" شما پیام جدیدی از طرف '****-Reza' دارید ");
}

TEST_F(ChatJourney, TheVipRoomIsFreeButItsExtrasAreNot)
{
    Player &sara = addPlayer("سارا");
    enterPublic(sara, 2);
    say(sara, "سلام");
    // Unlike in the first public room, a message here takes nothing from the allowance of 50.
    EXPECT_EQ(sara.profile().CountMassage, 50);
    // Each list of taps leads to one paid extra, and the last tap must open the offers. Closing
    // them returns to the room, where the next list starts.
    for (const QStringList &taps :
         {QStringList{"BtnEmoji"}, QStringList{"stickerButton", "stickerTab1", "sticker16"},
          QStringList{"chatSettingsButton", "effect2"}}) {
        for (const QString &control : taps)
            sara.tap(control);
        sara.waitFor(menu::screens::offers);
        sara.menu().CloseActivityUser();
        sara.waitUntilGone(menu::screens::offers);
    }
    // Tapping a locked effect must not apply it, even though the offers were closed without
    // buying.
    EXPECT_EQ(sara.profile().ChatEffectProfile, 0);
}

TEST_F(ChatJourney, ReportsReachTheAdministratorWhoGivesAndKicks)
{
    Player &sara = addPlayer("سارا");
    Player &admin = addPlayer("مدیر");
    world.server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", admin.id());
    // The administrator flag was written to the database behind the running game's back, so the
    // game is restarted to sign in with it.
    admin.restart();
    world.waitFor([&] { return admin.services().ports.chatHub->isSocketOpened(); }, "the hub");
    enterPublic(sara, 4);
    enterPublic(admin, 4);
    // The menu's own flag is set by hand and the signal emitted, so that whatever is bound to it
    // is evaluated again and the administrator's controls appear.
    admin.menu().superAdmin = true;
    emit admin.menu().focusChanged();

    // Nobody reports their own message, so Sara reports the administrator's.
    say(admin, "یه حرف بد");
    say(sara, "سلام");
    // Sara wrote last, so message1 is the administrator's. Five reports are accepted and the sixth
    // meets the limit.
    for (int report = 1; report <= 6; ++report) {
        sara.tap("message1/bubble");
        sara.tap("reportButton");
        sara.waitForToast(report <= 5 ? "تخلف ثبت شد" : "محدودیت ثبت تخلف");
        sara.waitUntilGone("reportPanel");
    }
    // Another account signs a report in sara's name. The server refuses it because the signature
    // does not belong to the reporter, and the count below stays at five.
    RestClient stranger(world.server.url(), "stranger");
    const wire::Json forged{{"tblUserReport_ReporterID", sara.id()},
                            {"tblUserReport_ReportedID", admin.id()}};
    EXPECT_EQ(stranger.sendSigned("POST", "UserReport/Insert", forged).code(), "tokennotvalid");
    EXPECT_EQ(world.server.db().value("SELECT count(*) FROM reports WHERE description = 'یه حرف بد'"), 5);

    world.advance(6s);
    say(admin, "سکه رایگان برای همه!", "adminSendButton");
    sara.waitFor("adminRow");
    sara.shot("chat-admin-row");
    // Collecting the gift adds ten coins and removes the row, so it cannot be tapped twice.
    sara.tap("adminRow");
    EXPECT_EQ(sara.profile().coin, 510);
    EXPECT_FALSE(sara.sees("adminRow"));

    // Sara's text is the newest message; the gift row is not part of the list. Kicking its author
    // closes the room on her side.
    admin.tap("message0/bubble");
    admin.tap("kickButton");
    sara.waitUntilGone(menu::screens::chatRoom);
    EXPECT_EQ(rowCount(admin), 2) << "the two messages, and no more";
}

// Between them, the two send every kind of envelope there is, and a voice.
TEST_F(ChatJourney, FriendsPlayTalkAndClearTheirRoom)
{
    Player &sara = addPlayer("سارا", true);
    Player &amir = addPlayer("امیر");
    world.server.db().run("UPDATE profiles SET is_admin = 1 WHERE id = ?", sara.id());
    sara.restart();
    // After a restart the connection and the VIP status come back separately, so both are awaited.
    world.waitFor(
        [&] { return sara.services().ports.chatHub->isSocketOpened() && sara.services().clock.isVip(); },
        "the hub and the VIP days");
    // Sara enters first, finds her friend offline and writes two messages; the status changes once
    // amir opens the same room.
    enterPrivate(sara, amir);
    sara.waitForText("آفلاین");
    say(sara, "کجایی؟");
    say(sara, "بیا بازی کنیم");
    enterPrivate(amir, sara);
    sara.waitForText("آنلاین");
    say(amir, "اومدم!");

    sara.tap("Panel_game_icon");
    sara.tap("Panel_btn_game");
    // The question is taken from one board and compared with the other, since both friends must
    // get the same one.
    const QString question = amir.text("txt_msg_game");
    EXPECT_EQ(sara.text("txt_msg_game"), question);
    EXPECT_EQ(sara.text("txt_name_game"), amir.text("txt_name_game"));
    amir.shot("chat-private");

    sara.tap("mic");
    // The first tap only brings up the microphone permission notice; the second one, further down,
    // starts the voice.
    sara.waitForToast("دسترسی میکروفون");
    recordTone(sara, 3000);
    // Sound effects would add their own frequencies to the mix, so both players mute them and only
    // the voice is measured.
    amir.services().audio.MuteSoundEffects(true);
    sara.services().audio.MuteSoundEffects(true);
    sara.tap("mic");
    // A quarter of the recorded amplitude of 8000 is enough to count as heard.
    world.waitFor([&] { return levelAt(amir, 3000) > 2000; }, "the voice");
    // Little at a neighbouring frequency shows that the voice arrives at its own pitch, and the
    // next check that the speaker does not hear herself.
    EXPECT_LT(levelAt(amir, 2000), 100);
    EXPECT_LT(levelAt(sara, 3000), 100);
    amir.tap("voiceMuteButton");
    world.advance(1s);
    EXPECT_LT(levelAt(amir, 3000), 100);

    amir.tap("BtnclearChat");
    // Clearing by one friend empties the board of both.
    for (Player *player : {&sara, &amir}) {
        player->waitForToast("کلیه پیام ها با دوستم پاک شد");
        EXPECT_EQ(rowCount(*player), 0);
    }
    say(amir, "از نو");
    sara.waitForText("از نو");
    sara.tap("stickerButton");
    sara.tap("sticker1");
    amir.waitFor("message0/Sticker");
    amir.shot("chat-sticker-row");
    sara.tap("BtnEmoji");
    sara.tap("reaction1");
    amir.waitFor("emojiBurst");
    sara.tap("BtnEmoji");
    // The sticker is the newest row and the emoji added none, so this is amir's text. Deleting it
    // leaves the sticker alone on both boards.
    sara.tap("message1/bubble");
    sara.tap("Deletebtn");
    world.waitFor([&] { return rowCount(amir) == 1 && rowCount(sara) == 1; },
                  "the text to go on both boards");

    say(amir, "خداحافظ");
    sara.menu().superAdmin = true;
    sara.tap("message0/bubble");
    sara.tap("kickButton");
    amir.waitUntilGone(menu::screens::chatRoom);
    sara.tap("closeButton");
    sara.tap("backButton");
    // The microphone was left on since the second tap, so leaving the room has to switch it off,
    // and the notice says so.
    sara.waitForToast("میکروفون غیر فعال شد");
}

TEST_F(ChatJourney, AClanHearsEachOfItsSpeakers)
{
    Player &sara = addPlayer("سارا", true);
    Player &negar = addPlayer("نگار", true);
    Player &amir = addPlayer("امیر");
    world.server.db().run("INSERT INTO clans (owner_id, room_name) VALUES (?, ?)", sara.id(), clanRoom);
    // Amir is set up as a visitor: he can read and listen, but is not a member of the clan.
    for (Player *player : {&sara, &negar, &amir}) {
        player->menu().clan = {.clanID = 1, .ismember = player != &amir, .level_clan = 3};
        enter(*player, {.roomName = clanRoom, .roomNamegame = "جغدهای شب"});
    }
    say(sara, "امشب نوبت کیه معجون بده؟");
    // Two different tones let one mix be checked for each speaker separately.
    recordTone(sara, 3000);
    recordTone(negar, 4000);
    sara.tap("mic");
    negar.tap("mic");
    const auto icon = [](Player &speaker) { return QString("online%1/speakingIcon").arg(speaker.id()); };
    amir.waitFor(icon(sara));
    amir.waitFor(icon(negar));
    EXPECT_GT(levelAt(amir, 3000), 2000);
    EXPECT_GT(levelAt(amir, 4000), 2000);
    amir.shot("chat-clan");
    // A visitor is offered to join, while a member can start the clan's game.
    EXPECT_TRUE(amir.sees("Btn_joinroom") && sara.sees("Btn_startGame"));

    sara.tap("mic");
    amir.waitUntilGone(icon(sara));
    // One speaker stopping must not silence or hide the other.
    EXPECT_TRUE(amir.sees(icon(negar)));
    // Listening is open to a player without VIP, but speaking leads to the offers.
    amir.tap("mic");
    amir.waitFor(menu::screens::offers);
}

TEST_F(ChatJourney, ARoomThatTheHubNoLongerLetsInClosesBackToItsList)
{
    Player &sara = addPlayer("سارا");
    server::Database &db = world.server.db();
    const int clan = db.insert("INSERT INTO clans (owner_id, room_name, name) VALUES (?, ?, 'جغدهای شب')",
                               sara.id(), clanRoom);
    db.run("INSERT INTO clan_members (clan_id, profile_id) VALUES (?, ?)", clan, sara.id());
    // The server is started again only after the game has noticed the lost connection; otherwise
    // it might never go through a new entry, where the refusal happens.
    const auto outage = [&] {
        world.server.stop();
        world.waitFor([&] { return !sara.services().ports.chatHub->isSocketOpened(); }, "the outage");
        world.server.start();
    };

    // Blocked during an outage, in a public room.
    enterPublic(sara, 1);
    // Blocks the player for an hour of server time. She stays in the room for now and is refused
    // when her game tries to come back after the outage.
    db.run("REPLACE INTO blocks VALUES (?, ?)", sara.id(), world.server.clock().seconds() + 3600);
    outage();
    sara.waitForToast(core::messages::roomRefused);
    sara.waitUntilGone(menu::screens::chatRoom);
    EXPECT_TRUE(sara.sees(menu::screens::publicRooms));
    // Lifts the block, so that the second half depends on the deleted clan alone.
    db.run("DELETE FROM blocks");

    // A clan deleted during an outage, entered from the clans page.
    sara.menu().OpenOnlineGameCanvas(menu::ClanTab::Own);
    sara.tap("clan0");
    sara.reach("massageInput");
    db.run("DELETE FROM clans WHERE id = ?", clan);
    outage();
    sara.waitForToast(core::messages::roomRefused);
    sara.waitUntilGone(menu::screens::chatRoom);
    // The room closes back to the page it was entered from: the clans here, the public rooms
    // above.
    EXPECT_TRUE(sara.sees(menu::screens::clans));
    // A refusal is told as such and must not be mistaken for a failed connection.
    EXPECT_FALSE(sara.toasts.contains(core::messages::connectionError));
}

TEST_F(ChatJourney, ListsACrowdPageByPage)
{
    // A list builds each peer in place and never moves it as the crowd grows.
    std::list<ChatPeer> crowd;
    for (int i = 0; i < 30; ++i)
        crowd.emplace_back(world.server.url(), "مهمون" + std::to_string(i), "public_room7");
    Player &sara = addPlayer("سارا");
    enterPublic(sara, 7);
    const QQuickItem &list = sara.waitFor("panelOnline");
    // With the player herself there are 31 people, but only a first page is loaded.
    EXPECT_EQ(list.property("count"), 26);
    sara.shot("chat-crowd");
    // The entry that loads more is at the end of the list, so the list is scrolled there before
    // the tap.
    QMetaObject::invokeMethod(sara.find("panelOnline"), "positionViewAtEnd");
    sara.tap("MoreUsers");
    EXPECT_EQ(list.property("count"), 31);
    EXPECT_FALSE(sara.sees("MoreUsers"));
}

TEST_F(ChatJourney, FollowsNewMessagesUnlessThePlayerIsReadingOlderOnes)
{
    ChatPeer amir(world.server.url(), "امیر", "public_room8");
    int sent = 0;
    // Odd-numbered messages carry a picture and even ones do not, so neighbouring rows can be told
    // apart by their pictures. The numbering runs on across calls.
    const auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ++sent;
            const std::string text = "پیام " + std::to_string(sent) + (sent % 2 ? "! 🔥" : "!");
            amir.send(amir.envelopeWith(R"("massage": ")" + text + '"'), true);
        }
        amir.flush();
    };
    send(100);
    Player &sara = addPlayer("سارا");
    enterPublic(sara, 8);
    world.advance(1s);
    // An empty result means that the newest row is not in view, which is how the test tells
    // reading older messages from following new ones.
    const auto newestText = [&] {
        world.advance(1s);
        sara.reach("massageInput");
        return sara.sees("message0") ? sara.text("message0/massageText") : QString();
    };
    // The board keeps 60 rows, although 100 messages were sent.
    EXPECT_EQ(rowCount(sara), 60);
    send(30);
    EXPECT_EQ(newestText(), "پیام 130!");
    // Rows are reused: a row's pictures are those of the message it shows now.
    const auto pictures = [&](const char *row) {
        return sara.find(row)->findChild<ui::EmojiPlaces *>()->count();
    };
    // Message 130 is even and has no picture, while 129 just above it has one. A reused row that
    // kept old pictures would fail here.
    EXPECT_EQ(pictures("message0/massageText"), 0);
    EXPECT_EQ(pictures("message1/massageText"), 1);

    // Dragging down by 500 moves the view to older messages, so the three that follow must not
    // pull it back.
    sara.drag({30, 200}, {30, 700}, 2s);
    world.advance(2s);
    send(3);
    EXPECT_EQ(newestText(), "");
    // The player's own message does bring the view back to the newest row.
    say(sara, "منم هستم");
    EXPECT_EQ(newestText(), "منم هستم");
    EXPECT_EQ(rowCount(sara), 60);
}

TEST_F(ChatJourney, NewRowsTakeTheChosenAppearance)
{
    Player &sara = addPlayer("سارا", true);
    enterPublic(sara, 5);
    say(sara, "قبل از تغییر");
    sara.tap("chatSettingsButton");
    EXPECT_EQ(sara.profile().ChatColorText, "000000");
    for (const char *control :
         {"background1", "effect2", "hueTrack", "largerButton", "largerButton", "BtnLockEnter/switch"})
        sara.tap(control);
    sara.shot("chat-settings");
    sara.tap("backButton");
    sara.waitUntilGone(menu::screens::chatSettings);
    // The size reflects both taps on the larger button.
    EXPECT_EQ(sara.profile().ChatSizefont, 27);
    EXPECT_TRUE(sara.profile().EnterHamiChat);

    say(sara, "بعد از تغییر");
    sara.waitFor("message1");
    const auto colorOf = [&](const char *row) { return sara.waitFor(row).property("color").value<QColor>(); };
    // The profile stores the colour without its leading hash, which is added here for the
    // comparison.
    EXPECT_EQ(colorOf("message0/massageText"), QColor('#' + sara.profile().ChatColorText));
    // The row sent before the change keeps its earlier colour.
    EXPECT_NE(colorOf("message1/massageText"), colorOf("message0/massageText"));
    sara.shot("chat-restyled");
}

TEST_F(ChatJourney, HostileEnvelopesShowAsPlainTextOrNotAtAll)
{
    Player &sara = addPlayer("سارا");
    enterPublic(sara, 6);
    ChatPeer mallory(world.server.url(), "mallory", "public_room6");
    const std::string markup = "<b>x</b><img src='http://127.0.0.1:1/a.png'><color=#ff0000>y</color> 😂";
    // The envelopes mix out-of-range numbers, a broken surrogate, five hundred line breaks, deep
    // nesting, a message that closes its envelope early, one that is never closed, and markup in
    // the text and the quote.
    for (const std::string &members : std::vector<std::string>{
             R"("massage": "", "sticker": 2147483647, "imageUrl": -9, "hami": 1e99, "matVip": 77)",
             R"("massage": "\\ud83d broken", "vip": 99999999999999999999, "massageTime": [[1]])",
             R"("massage": ")" + QString("a\\n").repeated(500).toStdString() + '"',
             R"("massage": )" + std::string(3000, '[') + std::string(3000, ']'),
             R"("massage": ""},"emoji": "2147483647", "more": {"a": 1)",
             R"("massage": "never closed)",
             R"("UserReply": "<h1>x", "MassageReply": "<h1>y", "massage": ")" + markup + '"',
         })
        mallory.send(mallory.envelopeWith(members));
    mallory.flush();

    // The markup was sent last, so its arrival means the earlier envelopes have already been
    // handled.
    sara.waitForText(QString::fromStdString(markup));
    sara.shot("chat-hostile");
    // Seven were sent and four show as rows; the rest leave nothing on the board.
    EXPECT_EQ(rowCount(sara), 4);
    QQuickItem *text = sara.find("message0/massageText");
    EXPECT_FALSE(text->property("text").toString().contains("<b>"));
    // The laughing face is the one picture; the tag for another stays text.
    EXPECT_EQ(text->findChild<ui::EmojiPlaces *>()->count(), 1);
    // Even with a text of hundreds of lines among those sent, the row next to the newest must stay
    // of moderate height.
    EXPECT_LT(sara.find("message1")->height(), 500);
    // The emoji member placed inside a message's text must not be taken for a real emoji.
    EXPECT_FALSE(sara.sees("emojiBurst"));
}

} // namespace

} // namespace test

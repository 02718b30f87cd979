/*
 * Plays the bottle game through a test player's screen: pick a pack, enter the players, spin,
 * answer and end the match. After each stage the tests compare what is shown with the player's
 * state and coins. Time moves by hand, so a spin is over only once the world's clock has been
 * advanced past it. A pack must be opened before names can be typed, and restarting the player
 * shows what was really saved.
 */
#include "core/notices/messages.h"
#include "core/questions/questiondatabase.h"
#include "core/sound/audiomanager.h"
#include "platform/random.h"
#include "support/items.h"
#include "support/missions.h"
#include "support/world.h"

#include <QQuickItem>

namespace test {

namespace {

class PartyGameJourney : public testing::Test
{
protected:
    Player &openPacks(const std::function<void(core::DataKeeper &)> &arrange = {})
    {
        Player &host = world.addPlayer("سارا", arrange);
        host.tap("startButton");
        return host;
    }

    /// Spins, and checks that the bottle points at the player who is named. Yields that player's position.
    int spin(Player &host)
    {
        host.tap("uiSpinButton");
        world.advance(8100ms);
        const auto &players = host.state().CustomPlayers;
        // Whole-number division gives 72 degrees for five players. Half a piece is added because
        // each piece is centred on its own angle: a rotation of 350 becomes 386, wraps to 26 and
        // means player 0, while 150 becomes 186 and means player 2.
        const double piece = 360 / int(players.size());
        const int pointedAt = int(std::fmod(host.waitFor("wheelCircle").rotation() + piece / 2, 360) / piece);
        // A position past the end yields an empty player here, so a wrong angle fails the
        // comparison instead of reading outside the list.
        EXPECT_EQ(host.text("namePlayer"), players.value(pointedAt).playerName);
        return pointedAt;
    }

    // The looping sound plays as long as the bottle turns, so it tells the tests whether a spin is
    // still running.
    static bool isLooping(Player &host)
    {
        return host.services().audio.loopSoundEffectsAudioSource.isPlaying();
    }

    World world;
};

TEST_F(PartyGameJourney, PlaysAMatchFromPackChoiceToScoreBoard)
{
    Player &host = openPacks();
    // The mission day has to begin before the first spin, as the two spins below are expected to
    // bring its progress to 2.
    startMissionDay(host, 4);
    host.shot("party-packs");
    host.tap("help2");
    host.shot("party-pack-help");
    host.tap("understoodButton");
    host.waitUntilGone("helpPanel");
    host.tap("pack2");
    // The pack costs 55, so 500 coins become 445. Starting the match takes another 30 further
    // down.
    EXPECT_EQ(host.profile().coin, 445);

    host.tap("playButton");
    host.waitForToast("حداقل دو بازیکن وارد کنید");
    for (int avatar = 0;
         const QString name : {"سارا", "امیر", "محمدامین‌رضایی‌", "Negar", "مهسا"}) {
        host.tap("avatar" + QString::number(avatar++));
        host.type("statementInput", name);
        host.press(Qt::Key_Return);
    }
    // The earlier names were sent with the Return key; the repeated one goes through the button.
    host.type("statementInput", "سارا");
    host.tap("btnsend");
    host.waitForToast("نام بازیکن تکراریه");
    host.shot("party-players");
    host.press(Qt::Key_Escape);
    host.tap("playButton");
    EXPECT_EQ(host.profile().coin, 415);

    EXPECT_FALSE(host.waitFor("uiEndMatchButton").isEnabled());
    host.shot("party-wheel");
    host.press(Qt::Key_Escape);
    host.waitForToast("برای توقف بازی، دکمه‌ی توقف بالا را بزنید.");
    // Scores are kept by position in the players list, which is what spin() returns. A dare that
    // was done earns its player 10.
    std::array<int, 5> expected{};
    expected[spin(host)] += 10;
    host.shot("party-turn");
    // Screens without a back button name what can be tapped instead.
    host.press(Qt::Key_Escape);
    host.waitForToast("«حقیقت»، «جرئت»، «شانسی» یا «شفاهی» را بزنید.");
    host.tap("dareButton");
    host.shot("party-question");
    host.press(Qt::Key_Escape);
    host.waitForToast("«انجام داد» یا «جا زد!»");
    host.tap("okButton");

    const int refuser = spin(host);
    host.tap("verbalButton");
    EXPECT_EQ(host.text("chosenStatement"), "بچه ها یکی ازش بپرسه!");
    host.tap("noButton");
    EXPECT_FALSE(isLooping(host));
    // A refused question pays 20 to everyone but the refuser. If the first spin chose player 1 and
    // the second player 3, the scores are 20, 30, 20, 0 and 20, and the top rank shows 30.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(host.state().CustomPlayers[i].playerScore, expected[i] += i == refuser ? 0 : 20);
    EXPECT_EQ(missionProgress(host, core::MissionId::PartyBottleSpin), 2);

    host.tap("uiEndMatchButton");
    EXPECT_EQ(host.text("rank1/playerScore"), QString::number(std::ranges::max(expected)));
    world.advance(3s);
    host.shot("party-scores");
    host.press(Qt::Key_Escape);
    host.waitForToast(
        "یکی از دو دکمه‌ی «یه دست دیگه» یا «خانه» را بزنید.");

    host.tap("retryMatchButton");
    // Rows move up after a removal, so tapping row 0 twice removes two different players and
    // leaves three.
    host.tap("remove0");
    host.tap("remove0");
    host.tap("playButton");
    // The rematch is free: the coins stay where the first match left them.
    EXPECT_EQ(host.profile().coin, 415);
    EXPECT_FALSE(host.waitFor("uiEndMatchButton").isEnabled());

    host.tap("uiSpinButton");
    host.tap("backButton");
    host.shot("party-pause");
    EXPECT_TRUE(isLooping(host));
    // In this popup cancelButton is the one that leaves for home, and leaving is what silences the
    // spin.
    host.tap("popup/cancelButton");
    host.waitForHome();
    EXPECT_FALSE(isLooping(host));

    host.restart();
    EXPECT_EQ(host.state().CustomPlayers.size(), 3);
    EXPECT_TRUE(host.profile().Type2Questions);
}

TEST_F(PartyGameJourney, TheControlsStayUnderTheFingerWhenTheBannerComesOrGoes)
{
    Player &host = openPacks();
    host.tap("pack2");
    for (const QString name : {"سارا", "امیر"}) {
        host.type("statementInput", name);
        host.press(Qt::Key_Return);
    }
    host.tap("playButton");
    // Scene coordinates include every parent's offset, so a shift of the whole layout is noticed
    // as well as one of the button itself.
    const auto placeOf = [&](const char *control) {
        QQuickItem &item = host.waitFor(control);
        return item.mapToScene(QPointF(0, 0)).y();
    };
    host.waitFor("uiSpinButton");
    world.advance(1s);
    const bool bannerBefore = host.sees("bannerButton");
    const double spinBefore = placeOf("uiSpinButton");
    const double endBefore = placeOf("uiEndMatchButton");

    spin(host);
    host.tap("truthButton");
    host.tap("okButton");
    host.waitFor("uiSpinButton");
    world.advance(1s);
    // Unless the banner really changed between the two measurements, the equal positions below
    // would prove nothing.
    EXPECT_NE(host.sees("bannerButton"), bannerBefore) << "The banner was to come or go";
    EXPECT_EQ(placeOf("uiSpinButton"), spinBefore);
    EXPECT_EQ(placeOf("uiEndMatchButton"), endBefore);
}

TEST_F(PartyGameJourney, ABoughtPackShowsNoPriceOnTheNextVisit)
{
    Player &host = openPacks();
    const QQuickItem &card = host.waitFor("pack2");
    EXPECT_EQ(card.property("price").toInt(), 55);
    host.tap("pack2");
    host.tap("addPlayerCanvas/backButton");
    host.waitFor("chooseQuestionCanvas");

    // The cards are refreshed in place, so the same one must follow the purchase.
    EXPECT_EQ(&host.waitFor("pack2"), &card);
    EXPECT_EQ(card.property("price").toInt(), 0);
    // A pack that was not bought keeps its price through the same refresh.
    EXPECT_EQ(host.waitFor("pack3").property("price").toInt(), 155);
}

TEST_F(PartyGameJourney, WritesEditsAndPlaysOwnQuestions)
{
    Player &host = openPacks([](core::DataKeeper &state) {
        // Opening the pack and saving the new question take 55 together, and saving the edit takes
        // the other 25. That leaves nothing for pack3, which costs 155.
        state.Profile.coin = 55 + 25;
        state.CustomQuestions = {{"از چی می‌ترسی؟", false, true},
                                 {"<b>رازت</b> چیه؟", false, true}};
    });
    host.tap("pack5");
    // Two stored questions are not enough here, both having false as their first flag. The test of
    // the longest questions, which does get past this button, stores one with each value.
    host.tap("questionBankCanvas/startButton");
    host.waitForToast("حداقل باید یک سوال");

    host.tap("newQuestionButton");
    host.tap("kind1");
    host.type("statementInput", "یه آواز بخون");
    host.shot("party-editor");
    host.tap("saveButton");
    EXPECT_EQ(host.profile().coin, 25);
    host.tap("editorCanvas/backButton");
    host.shot("party-own-questions");

    host.tap("filter2");
    host.tap("edit0");
    // Typing adds to the text already in the field, so only the exclamation mark is new.
    host.type("statementInput", "!");
    host.tap("saveButton");
    EXPECT_EQ(host.state().CustomQuestions.last().Statement, "یه آواز بخون!");
    EXPECT_EQ(host.profile().coin, 0);

    host.tap("filter1");
    host.tap("delete0");
    host.shot("party-delete-question");
    host.tap("confirmButton");
    host.waitUntilGone("popup");
    host.tap("questionBankCanvas/backButton");
    host.tap("pack3");
    host.waitForToast(core::messages::notEnoughCoins);
    EXPECT_TRUE(host.sees("panel_Activity"));
    EXPECT_FALSE(host.profile().Type3Questions);

    host.restart();
    // Stops the test before first() could be called on an empty list.
    ASSERT_EQ(host.state().CustomQuestions.size(), 2);
    EXPECT_EQ(host.state().CustomQuestions.first().Statement, "از چی می‌ترسی؟");
}

TEST_F(PartyGameJourney, TheLongestQuestionsFitTheirCard)
{
    platform::Random random;
    core::QuestionDatabase database(random);
    QString longest;
    for (int pack = 0; pack < 4; ++pack) {
        database.LoadQuestions(core::QuestionPack(pack));
        for (const core::Question &question : database.questions())
            longest = question.Statement.size() > longest.size() ? question.Statement : longest;
    }
    Player &host = openPacks([&](core::DataKeeper &state) {
        state.Profile.CustomQuestions = true;
        // The second question is filled up to 200 characters when the longest one has at least 40.
        state.CustomQuestions = {{longest, false, true}, {longest.repeated(5).left(200), true, true}};
        for (int i = 0; i < 7; ++i)
            state.CustomPlayers.append({QString("بازیکن %1").arg(i + 1), i});
    });
    host.tap("pack5");
    host.tap("questionBankCanvas/startButton");
    host.tap("playButton");
    host.shot("party-wheel-of-seven");
    for (const char *kind : {"truthButton", "dareButton"}) {
        spin(host);
        host.tap(kind);
        host.shot("party-long-question");
        const QQuickItem &label = host.waitFor("chosenStatement");
        // Both checks are needed: text that is too tall but has no limit set overflows its label
        // without counting as truncated.
        EXPECT_FALSE(label.property("truncated").toBool());
        EXPECT_LE(label.property("contentHeight").toDouble(), label.height());
        host.tap("okButton");
    }
}

TEST_F(PartyGameJourney, TheLongestNamesReadAsCutOnTheWheel)
{
    // Put straight into the state, the names skip the check for repeats. Seven players share three
    // names in turn, so piece 0 carries the first.
    const QStringList names = {"Maximilian_Alex", "محمدامین‌رضایی‌",
                               "امیرحسین‌کریمی‌"};
    Player &host = openPacks([&](core::DataKeeper &state) {
        for (int i = 0; i < 7; ++i)
            state.CustomPlayers.append({names[i % names.size()], i});
    });
    host.tap("pack2");
    host.tap("playButton");
    host.waitFor("uiSpinButton");
    host.shot("party-wheel-longest-names");
    QQuickItem *name = labelWith(host.waitFor("piece0"), names[0]);
    ASSERT_TRUE(name);
    EXPECT_TRUE(readsAsCut(*name)) << "Cut with \"" << cutMark(*name).toStdString() << "\"";
}

TEST_F(PartyGameJourney, TheFastBottleSlowsDownAndAsks)
{
    Player &host = openPacks();
    const platform::AudioSource &sound = host.services().audio.loopSoundEffectsAudioSource;
    startMissionDay(host, 4);
    host.tap("pack0");
    const QString invitation = host.text("chosenStatement");
    host.tap("spinButton");
    world.advance(2s);
    // Read 2 seconds into the spin; a pitch from 0.98 to 1.12 passes. By 5.5 seconds the sound
    // must have ended and the label must have changed.
    EXPECT_NEAR(sound.pitch(), 1.05, 0.07);
    world.advance(3500ms);
    EXPECT_FALSE(isLooping(host));
    EXPECT_NE(host.text("chosenStatement"), invitation);
    host.shot("party-fast-bottle");

    host.tap("spinButton");
    host.tap("FastGameCanvas/backButton");
    EXPECT_FALSE(isLooping(host));
    // A spin left before it stops counts for nothing.
    EXPECT_EQ(missionProgress(host, core::MissionId::FastBottleSpin), 1);
}

} // namespace

} // namespace test

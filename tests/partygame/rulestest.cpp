/*
 * Checks the rules of the party game: where the wheel stops, who may join and at what price, how
 * players are ranked, how questions are dealt, and that packs and texts are complete. Draws come
 * from a random source with a fixed seed, so a failure can be repeated.
 */
#include "core/questions/questiondatabase.h"
#include "partygame/partytexts.h"
#include "partygame/players/roster.h"
#include "partygame/turn/scoring.h"
#include "partygame/wheel/pickerwheel.h"
#include "platform/random.h"
#include "support/printing.h"

#include <QSet>

using core::CustomPlayer;
using core::QuestionPack;

namespace partygame {

TEST(PickerWheel, EverySpinTurnsInFullAndStopsInsideTheDrawnPiece)
{
    platform::Random random(1);
    for (int players = 2; players <= 8; ++players) {
        PickerWheel wheel(std::vector<double>(players, 100));
        QSet<int> drawn;
        for (int spin = 0; spin < 200; ++spin) {
            const auto [index, from, to] = wheel.Spin(random);
            // Sixteen full turns are the least, whatever piece is drawn.
            EXPECT_GE(to - from, 16 * 360);
            // The remainder folds the full turns away and leaves the signed distance to the middle
            // of the piece. With eight pieces of 45 degrees it may be 16.875, short of the edge at
            // 22.5.
            EXPECT_LE(std::abs(std::remainder(to - index * wheel.pieceAngle(), 360)),
                      0.375 * wheel.pieceAngle() + 1e-6);
            drawn << index;
        }
        EXPECT_EQ(drawn.size(), players);
    }
}

TEST(Roster, RefusesInOrderAndChargesFromTheFourthPlayer)
{
    // Eight equal names make the list both full and full of duplicates, which shows the order of
    // the checks: blank first, then full, then duplicate. Dropping one player leaves room, so the
    // duplicate is reported.
    const QList<CustomPlayer> full(8, {"علی 1"});
    EXPECT_EQ(CheckErrors("  ", full), "نام بازیکن خالی نباشه");
    EXPECT_EQ(CheckErrors("علی 1", full), "حداکثر هشت بازیکن");
    EXPECT_EQ(CheckErrors("علی 1", full.mid(1)), "نام بازیکن تکراریه");
    EXPECT_EQ(CheckErrors("علی 2", full.mid(1)), "");

    EXPECT_EQ(startPrice(3, false), 0);
    // Each player from the fourth on costs 15, so eight players cost 5 * 15 = 75. The flag waives
    // the whole price.
    EXPECT_EQ(startPrice(4, false), 15);
    EXPECT_EQ(startPrice(8, false), 75);
    EXPECT_EQ(startPrice(8, true), 0);
}

TEST(Scoring, EqualScoresKeepTheirOrder)
{
    QList<CustomPlayer> players{{"a", 0, 20}, {"b", 0, 35}, {"c", 0, 35}, {"d", 0, 0}};
    rankPlayers(players);
    // b and c tie at 35 and stay in the order they came in, ahead of a with 20.
    EXPECT_EQ(players[0].playerName + players[1].playerName + players[2].playerName, "bca");
}

TEST(Questions, ACursorWalksItsKindAndWraps)
{
    platform::Random random(1);
    core::QuestionDatabase database(random);
    database.LoadCustomQuestions({{"t1"}, {"t2"}, {"d", true}});
    // The cursor may lie far beyond the two questions of this kind. Each call moves it on, so the
    // third call returns to the first question.
    int cursor = 200;
    const QString first = database.next(false, cursor)->Statement;
    EXPECT_NE(database.next(false, cursor)->Statement, first);
    EXPECT_EQ(database.next(false, cursor)->Statement, first);

    database.LoadCustomQuestions({{"t1"}});
    // With no dare loaded there is nothing to wrap to, and the result is empty.
    EXPECT_FALSE(database.next(true, cursor));
}

TEST(Questions, PacksHoldWhatTheyAdvertiseAndNoTwoAlike)
{
    platform::Random random(1);
    core::QuestionDatabase database(random);
    // The set is kept across all packs, so a statement may not return in another pack either.
    QSet<QString> seen;
    for (const auto &[pack, least] : {std::pair{QuestionPack::Default, 230},
                                      {QuestionPack::Type2, 185},
                                      {QuestionPack::Type3, 130},
                                      {QuestionPack::Type4, 80},
                                      {QuestionPack::Online, 60}}) {
        database.LoadQuestions(pack);
        const auto &questions = database.questions();
        EXPECT_GE(questions.size(), least);
        // About half the questions must be dares. A pack of 230 may be 23 away from its half of
        // 115.
        EXPECT_NEAR(std::ranges::count(questions, true, &core::Question::isDare), questions.size() / 2.0,
                    least / 10.0);
        for (const core::Question &question : questions) {
            EXPECT_FALSE(seen.contains(question.Statement)) << question.Statement.toStdString();
            seen << question.Statement;
        }
    }
}

TEST(PartyTexts, EveryNoteArrayAndEveryPackHasItsWords)
{
    // A note is picked at random after every turn, and each row of the pack screen reads its own entry.
    const PartyTexts &texts = partyTexts();
    for (const QStringList *notes :
         {&texts.TruthOkNote, &texts.TruthDenyNote, &texts.DareOkNote, &texts.DareDenyNote})
        EXPECT_GE(QSet(notes->begin(), notes->end()).size(), 6);
    // This has to stop the test on failure, while the note counts above need not. Duplicates are
    // removed there, so six different notes are required.
    ASSERT_EQ(texts.packs.size(), 6);
    for (const PackText &pack : texts.packs)
        EXPECT_FALSE(pack.title.isEmpty() || pack.help.isEmpty());
    EXPECT_FALSE(texts.footer.isEmpty());
}

} // namespace partygame

/*
 * Tests the chat filter and the two text normalizers with tables of input and expected output. A
 * small made-up word list shows how matches nest and overlap. The real list must catch its own
 * words, and leave everyday text and the game's questions as they are.
 */
#include "core/text/chatfilter.h"
#include "core/state/datakeeper.h"
#include "core/text/normalize.h"
#include "platform/content.h"
#include "support/printing.h"

#include <gtest/gtest.h>

using namespace core;
using Cases = QList<std::pair<QString, QString>>;

TEST(ChatFilter, MasksInnerNestedAndOverlappingWords)
{
    const ChatFilter filter({"abc", "cde", "xbcdy", "bc", "bad word"});
    // In "abcde" the words abc and cde share the c, and their masks join into five stars. In
    // "xbcdz" the long word xbcdy fails at its last letter, but the bc inside it must still be
    // found. The space within "bad word" is masked too.
    const Cases cases{{"hello", "hello"},
                      {"zabcz", "z***z"},
                      {"abcde", "*****"},
                      {"xbcdz", "x**dz"},
                      {"a bad word!", "a ********!"},
                      {"", ""}};
    for (const auto &[text, masked] : cases)
        EXPECT_EQ(filter.Filter(text), masked);
    // The zero-width non-joiner and the square are dropped before matching, so the letters meet as
    // "ABC" and are masked whatever their case. The word Color goes from the tag, but its brackets
    // stay.
    EXPECT_EQ(filter.cleanMessage("<Color=red>A\u200cB\u25a0C"), "<=red>***");
}

TEST(ChatFilter, EveryListedWordIsCaughtAsTyped)
{
    const QStringList words = ChatFilter::forbiddenWords();
    const ChatFilter filter(words);
    EXPECT_GE(words.size(), 60);
    for (const QString &word : words)
        EXPECT_EQ(filter.cleanName(word.toUpper()), QString(word.size(), '*'));
    // Ordinary words that hold a shorter offensive one, such as "assistant" and "cocktail", must
    // pass whole.
    const QString harmless = "سلام، عکس کسی که کیک تولد رو برید کجاست؟ پیشرفت کسب و کار، کیفیت بیشتر، "
                             "دیوار خیابون، سنجاق و گنجشک. class pass, assistant, cocktail, scrap";
    EXPECT_EQ(filter.cleanMessage(harmless), harmless);
}

TEST(ChatFilter, ReadsLettersThatDrawAlikeAsTheWordAndMasksThemWhereTheyStand)
{
    const ChatFilter filter(ChatFilter::forbiddenWords());
    // A mask has one star for each character: the mathematical letters take two UTF-16 units each,
    // yet four of them give four stars. The zero-width non-joiner after "Jendeh" ends the word and
    // stays in the text.
    const Cases cases{
        // Presentation forms, the swash kaf, another script's look-alike, full-width and mathematical
        // letters.
        {"سلام ﻗﺤﺒﻪ جان", "سلام **** جان"},
        {"ڪسڪش", "****"},
        {"fu\u0441k you", "**** you"},
        {"\uff46\uff55\uff43\uff4b", "****"},
        {"\U0001d41f\U0001d42e\U0001d41c\U0001d424!", "****!"},
        {"\u0501ickhead", "********"},
        {"Jendeh\u200cjan", "******\u200cjan"},
        {"\u13f4ITCH", "*****"},
        // Letters that Persian tells apart stay apart, though the skeleton draws some of them alike.
        {"کشور کشمش پتو ثروت سکه", "کشور کشمش پتو ثروت سکه"},
    };
    for (const auto &[text, masked] : cases)
        EXPECT_EQ(filter.Mask(text), masked) << text.toStdString();
    EXPECT_EQ(filter.cleanName("ﻗﺤﺒﻪ"), "****");
}

TEST(ChatFilter, TheGamesOwnQuestionsGainNoMask)
{
    const ChatFilter filter(ChatFilter::forbiddenWords());
    int read = 0;
    for (const char *pack : {"default", "type2", "type3", "type4", "online"}) {
        for (const Question &question :
             platform::loadContent<QList<Question>>(QString("questions/%1.json").arg(pack))) {
            EXPECT_EQ(filter.Mask(question.Statement), question.Statement) << pack;
            ++read;
        }
    }
    // Shows that the packs were really read, since empty ones would pass the loop unnoticed. It
    // has to change with the number of questions.
    EXPECT_EQ(read, 728);
}

TEST(Normalize, GivesTheCanonicalForm)
{
    // A run of one letter is cut to two, even across a sprite tag, which is why the last a of the
    // fourth case goes. A closed tag keeps its 1111, while an unclosed one is shortened like other
    // text. Line breaks are not cut to two.
    const Cases cases{{"a b c d e", "a bcd e"},
                      {"a b c", "a b c"},
                      {" HEEEEEY ", "heey"},
                      {"aa<sprite=1111>a", "aa<sprite=1111>"},
                      {"<sprite=1111", "<sprite=11"},
                      {"\u0643\u064a\u200c\u0651ف", "کیف"},
                      {"a\r\n\n\ta", "a\n\n\na"},
                      {"   ", ""},
                      {"ق\u0640ح\u06d5 \u06c1\u06be\u0649", "قحه ههی"}};
    for (const auto &[text, normal] : cases)
        EXPECT_EQ(Normalize(text), normal);
}

TEST(Normalize, ChatKeepsOnlyItsOwnCharacters)
{
    // Here a run may reach three, and it is counted after unwanted characters are removed: "aa", a
    // square and "aa" make one run of four, cut to three. Spaces and line breaks are not limited.
    // The pair \r\n gives one break, and a lone \r or U+2028 gives one each. Half a surrogate pair
    // is dropped.
    const Cases cases{{"aaaaa     b", "aaa     b"},       {"aa\u25a0aa", "aaa"},
                      {"caféд\ufe8e۱۲؟", "caf۱۲؟"},       {"😂😂😂😂🚀✅", "😂😂😂✅"},
                      {"a\r\n\r\u2028\nb", "a\n\n\n\nb"}, {QString("a") + QChar(0xd83d), "a"}};
    for (const auto &[text, kept] : cases)
        EXPECT_EQ(RemoveInvalidUnicode(text), kept);
}

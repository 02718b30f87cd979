/*
 * Checks how text is prepared for labels: which parts become markup, which digits turn Persian,
 * how escapes are read and where long text is cut. Expected strings spell out the invisible
 * direction marks, U+2066 or U+2068 to open an isolate and U+2069 to close it, since a missing one
 * would not show in print.
 */
#include "support/printing.h"
#include "ui/text/emojiresolver.h"
#include "ui/text/labeltext.h"
#include "ui/text/texttruncator.h"

namespace ui {

TEST(LabelText, OnlyEmojiAndOurOwnColoursBecomeMarkup)
{
    EXPECT_EQ(toMarkup("<b>سلام</b> <color=#FFE000>1</color> © <sprite=\"e\" name=\"../x\">", {}), "");

    // The emoji turn into pictures named by code point, while the typed tag is escaped and stays
    // text.
    const QString hostile = toMarkup("😀<img src=x>&❤", {});
    EXPECT_TRUE(hostile.contains("emoji/1f600") && hostile.contains("emoji/2764"));
    EXPECT_TRUE(hostile.contains("&lt;img \u2066src=x\u2069&gt;&amp;"));

    // Latin, Arabic and Persian digits all come out Persian, even inside a colour tag.
    EXPECT_TRUE(toMarkup("<color=#FFE000>5٠۱2</color>", {.colorTags = true})
                    .contains("<font color=\"#FFE000\">۵۰۱۲</font>"));
}

TEST(LabelText, OnlyAddressesCodesAndLatinWordsKeepLatinDigits)
{
    // The full stop after the mail address stays outside its isolate, and a name already isolated
    // is not wrapped again.
    for (const auto &[text, shown] :
         {std::pair{"جایزه 12 سکه، 1,342 و ٣", "جایزه ۱۲ سکه، ۱,۳۴۲ و ۳"},
          {"ساعت 12:30 روز 1.5", "ساعت ۱۲:۳۰ روز ۱.۵"},
          {"http://127.0.0.1:28500/ ببین", "\u2066http://127.0.0.1:28500/\u2069 ببین"},
          {"127.0.0.1:28500 یا 10.0.0.1", "\u2066127.0.0.1:28500\u2069 یا \u206610.0.0.1\u2069"},
          {"a1@mail2.com.", "\u2066a1@mail2.com\u2069."},
          {"به https://velqora.app/ سر بزن", "به \u2066https://velqora.app/\u2069 سر بزن"},
          {"من Ali: 12", "من Ali: ۱۲"},
          {"\u2068liker00\u2069 به 2 نفر", "\u2068liker00\u2069 به ۲ نفر"},
          {"علی12", "علی۱۲"},
          // Stars joined to a Latin word read in its place; alone, they stay in the sentence.
          {"سلام ******\u200cjan، ****\u200cها 12", "سلام \u2066******\u200cjan\u2069، ****\u200cها ۱۲"},
          {"از ******_Ali", "از \u2066******_Ali\u2069"}})
        EXPECT_EQ(shownText(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
    // Digits as typed, and addresses isolated all the same.
    EXPECT_EQ(shownText("ساعت 12 در 127.0.0.1/a", true), "ساعت 12 در \u2066127.0.0.1/a\u2069");

    EXPECT_TRUE(
        toMarkup("😀 http://127.0.0.1:28500/ 5", {}).contains("\u2066http://127.0.0.1:28500/\u2069 ۵"));
}

TEST(EmojiResolver, UnescapesAllOrNothing)
{
    // One bad escape leaves the whole text as it was: the unknown \q keeps the \n before it from
    // being read.
    for (const auto &[text, resolved] : {std::pair{"a\\nb\\u0628\\.", "a\nbب."},
                                         {"a\\n\\q", "a\\n\\q"},
                                         {"\\u06", "\\u06"},
                                         {"end\\", "end\\"}})
        EXPECT_EQ(EmojiResolver::SafeUnescape(text), resolved);
}

TEST(TextTruncator, CountsWhatTheEyeCounts)
{
    // The dots come on top of the limit of 3. An emoji or a complete sprite tag counts as one, but
    // an unclosed tag counts letter by letter.
    for (const auto &[text, cut] : {std::pair{"abcde", "abc..."},
                                    {"abc", "abc"},
                                    {"😀😀😀😀", "😀😀😀..."},
                                    {"a<sprite=x>bc", "a<sprite=x>b..."},
                                    {"<sprite", "<sp..."}})
        EXPECT_EQ(TextTruncator::TruncateAccurate(text, 3), cut);
}

} // namespace ui

#include "support/printing.h"
#include "ui/text/emojiresolver.h"
#include "ui/text/labeltext.h"
#include "ui/text/texttruncator.h"

namespace ui {

TEST(LabelText, OnlyEmojiAndOurOwnColoursBecomeMarkup)
{
    EXPECT_EQ(toMarkup("<b>سلام</b> <color=#FFE000>1</color> © <sprite=\"e\" name=\"../x\">", {}), "");

    const QString hostile = toMarkup("😀<img src=x>&❤", {});
    EXPECT_TRUE(hostile.contains("emoji/1f600") && hostile.contains("emoji/2764"));
    EXPECT_TRUE(hostile.contains("&lt;img src=x&gt;&amp;"));

    EXPECT_TRUE(toMarkup("<color=#FFE000>5٠۱2</color>", {.colorTags = true})
                    .contains("<font color=\"#FFE000\">۵۰۱۲</font>"));
}

TEST(EmojiResolver, UnescapesAllOrNothing)
{
    for (const auto &[text, resolved] : {std::pair{"a\\nb\\u0628\\.", "a\nbب."},
                                         {"a\\n\\q", "a\\n\\q"},
                                         {"\\u06", "\\u06"},
                                         {"end\\", "end\\"}})
        EXPECT_EQ(EmojiResolver::SafeUnescape(text), resolved);
}

TEST(TextTruncator, CountsWhatTheEyeCounts)
{
    for (const auto &[text, cut] : {std::pair{"abcde", "abc..."},
                                    {"abc", "abc"},
                                    {"😀😀😀😀", "😀😀😀..."},
                                    {"a<sprite=x>bc", "a<sprite=x>b..."},
                                    {"<sprite", "<sp..."}})
        EXPECT_EQ(TextTruncator::TruncateAccurate(text, 3), cut);
}

} // namespace ui

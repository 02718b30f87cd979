/*
 * Checks that Persian text takes its shaped, visually ordered form for display, and that stored
 * visual text turns back into logical order.
 */
#include "core/text/fa.h"
#include "support/printing.h"

namespace core {

TEST(Fa, ShapesAndReorders)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"12", "\u0661\u0662"},
        {"a\r\nb\n", "a\nb"},
        {"ب", "\u0628"},
        {"ي", "\uFEF1"},
        {"با", "\uFE8E\uFE91"},
        {"اب", "\u0628\uFE8D"},
        {"سلام", "\u0645\uFE8E\uFEE0\uFEB3"},
        {"با ok", " ok\uFE8E\uFE91"},
        {"بءب", "بءب"},
        {"۱۲", "۲۱"},
    };
    for (const auto &[logical, visual] : cases)
        EXPECT_EQ(Fa::faConvert(logical), visual);
}

TEST(Fa, StoredTextBecomesLogicalAgain)
{
    for (const QString text :
         {"چهارمحال و بختیاری", "گیلان 24 ساله، Night Owls!", "می‌خوام\nپیتزا ۱۲"})
        EXPECT_EQ(Fa::toLogical(Fa::faConvert(text)), text);
    // The stored word holds lam and alef as one ligature glyph, which has to come back as two
    // letters.
    EXPECT_EQ(Fa::toLogical("ﻼﻌﻓ ﻪﻧ"), "نه فعلا");
    EXPECT_EQ(Fa::unshaped("ﺣﻮﺻﻠﺖ ﺳﺮ"), "حوصلت سر");
}

} // namespace core

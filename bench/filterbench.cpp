#include "core/text/chatfilter.h"
#include "figures.h"

#include <gmock/gmock.h>

namespace bench {

TEST(ChatFilter, MasksALongRowWithinAFractionOfAFrame)
{
    const core::ChatFilter filter(core::ChatFilter::forbiddenWords());
    // Far longer than the composer lets a row be, as another game may send: Persian, Latin, emoji, and
    // words to mask in presentation forms and look-alike letters.
    QString row;
    while (row.size() < 3000)
        row += "سلام بچه ها! کی پایه یه دست بازیه؟ 🔥 Nice to meet you, ﻗﺤﺒﻪ fu\u0441k قحبه ۱۲۳ ";
    const QString masked = filter.Mask(row);
    EXPECT_NE(masked, row);

    std::vector<double> samples;
    for (int round = 0; round < 300; ++round)
        samples.push_back(millisecondsOf([&] { EXPECT_EQ(filter.Mask(row).size(), masked.size()); }));
    report("Masking a row of 3,000 units (median)", percentile(samples, 0.5), 1, "ms");
    report("Masking a row of 3,000 units (99th percentile)", percentile(samples, 0.99), 2, "ms");
}

} // namespace bench

/*
 * Checks the wire formats against fixed values: signatures, times as text and lenient JSON
 * numbers.
 */
#include "wire/signing.h"
#include "wire/timetext.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace wire {

TEST(Signing, MatchesAKnownHmacWithoutPadding)
{
    // The message comes first, then the key. The 32 bytes of the HMAC take 43 base64 characters,
    // without the closing equals sign.
    EXPECT_EQ(signatureOf("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM");
}

TEST(TimeText, ReadsExactlyItsOwnForm)
{
    for (const char *text : {resetTime, "02/29/2024 12:00:00 AM", "01/01/2026 11:59:59 PM"})
        EXPECT_EQ(formatTime(parseTime(std::string(" ") + text).value()), text);
    // 12:30 AM is half past midnight, so 1 PM is 12.5 hours later.
    EXPECT_EQ(*parseTime("01/01/2026 01:00:00 PM") - *parseTime("01/01/2026 12:30:00 AM"), 12h + 30min);
    for (const char *text : {"", "1/1/2026 01:00:00 PM", "02/30/2026 01:00:00 PM", "01/01/2026 13:00:00 PM"})
        EXPECT_FALSE(parseTime(text)) << text;
}

TEST(TimeText, TimestampsDropTrailingZeros)
{
    const std::chrono::system_clock::time_point instant(1'700'000'000s);
    EXPECT_EQ(formatTimestamp(instant), "2023-11-14T22:13:20Z");
    // 50 ms is .050, which loses its last zero but keeps the first.
    EXPECT_EQ(formatTimestamp(instant + 50ms), "2023-11-14T22:13:20.05Z");
}

TEST(Json, ReadsLenientlyButNotWithoutLimit)
{
    for (const auto &[text, number] :
         {std::pair{"1", 1}, {"\" 12 \"", 12}, {"\"x\"", 0}, {"1e99", 0}, {"[3]", 0}})
        EXPECT_EQ(toInt(*parse(text)), number) << text;
    // Nesting is what is limited: the same brackets inside a string are plain text.
    EXPECT_FALSE(parse(std::string(5000, '[') + std::string(5000, ']')));
    EXPECT_TRUE(parse('"' + std::string(5000, '[') + '"'));
}

} // namespace wire

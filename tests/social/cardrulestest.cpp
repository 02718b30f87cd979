/*
 * Checks the texts that a profile card and the search form show: how long ago a player was seen,
 * the stored facts made readable and masked, and the message when a search lacks something.
 */
#include "core/text/fa.h"
#include "social/card/cardfacts.h"
#include "social/card/lastseen.h"
#include "social/search/searchfilter.h"
#include "support/printing.h"

#include <gmock/gmock.h>

using core::Fa::faConvert;

namespace social {

TEST(CardRules, LastSeenFallsIntoItsBand)
{
    // The pairs sit on both sides of a border. Seconds are rounded first, so 29.4 is still online
    // and 29.5 is not; larger units round down, so 7199 seconds is one hour. Months begin at 28
    // days and years at 360. A negative time counts as online, and a huge one stops at 68 years.
    const std::pair<double, const char *> cases[] = {
        {-5, "آنلاین"},
        {29.4, "آنلاین"},
        {29.5, "لحظاتی پیش"},
        {119, "یک دقیقه پیش"},
        {120, "2 دقیقه پیش"},
        {7199, "یک ساعت پیش"},
        {86'399, "23 ساعت پیش"},
        {86'400, "دیروز"},
        {259'199, "پریروز"},
        {259'200, "3 روز پیش"},
        {1'209'599, "یک هفته پیش"},
        {2'419'199, "3 هفته پیش"},
        {2'419'200, "یک ماه پیش"},
        {31'103'999, "11 ماه پیش"},
        {31'104'000, "یک سال پیش"},
        {1e30, "68 سال پیش"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(GetLastSeenText(seconds), text) << seconds;
}

TEST(CardRules, StoredFactsAreShownAsLogicalTextAndMasked)
{
    const core::ChatFilter filter{{"قحبه"}};
    // The last field holds the banned word in shaped letters, unlike the filter, and must be
    // masked too. A blank field shows as dashes.
    CardFacts facts = factsOf({.Job = faConvert("شغل آزاد"),
                               .Education = " ",
                               .Relationship = faConvert("قحبه"),
                               .City = faConvert("شیراز"),
                               .Age_Year = "1380",
                               .Age_Month = "12",
                               .Age_Day = "5",
                               .Info = "ﻗﺤﺒﻪ"},
                              filter);
    EXPECT_EQ(facts.job, "شغل آزاد");
    EXPECT_EQ(facts.education, "---");
    EXPECT_EQ(facts.relationship, "****");
    EXPECT_EQ(facts.city, "---");
    EXPECT_EQ(facts.age, "1380/12/5");
    EXPECT_EQ(facts.info, "****");

    // A month given by name turns the order round: day first, where a month in digits puts the
    // year first.
    facts = factsOf({.Age_Year = "1380", .Age_Month = faConvert("مهر"), .Age_Day = "5"}, filter);
    EXPECT_EQ(facts.age, "5/مهر/1380");
}

TEST(SearchRules, SaysWhatIsMissing)
{
    // White space is not counted: this name has 15 letters and passes, the next has 16 and does
    // not.
    EXPECT_EQ(formProblem({Filter::Name, "abcde fghij  klmno"}), "");
    EXPECT_NE(formProblem({Filter::Name, "abcdefghijklmnop"}), "");
    EXPECT_EQ(formProblem({Filter::Job}), "شغل رو انتخاب کنید");
    for (const Filter filter : {Filter::BirthYear, Filter::Tags, Filter::Province, Filter::City})
        EXPECT_NE(ownDataProblem(filter, {}), "");
}

} // namespace social

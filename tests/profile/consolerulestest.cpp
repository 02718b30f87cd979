/*
 * Pins down two rules of the admin pages by calling them directly: which typed text passes as the
 * password, and how a pager steps through 120 reports and stops at either end.
 */
#include "profile/admin/adminpassword.h"
#include "profile/admin/reportpages.h"
#include "support/printing.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <gmock/gmock.h>

namespace test {

TEST(AdminPassword, OnlyTheSaltedDigestOfTheTrimmedTextPasses)
{
    wire::Settings settings;
    settings.adminSalt = "k3x9-pq2m-zz8";
    // The digest covers the salt followed by the password, so typing the salt as well, as the
    // fourth case does, puts it in twice and fails.
    settings.adminDigest = wire::toHex(wire::sha256("k3x9-pq2m-zz8Yalda"));
    const std::pair<const char *, bool> cases[] = {
        {"Yalda", true}, {" \tYalda \n", true}, {"yalda", false}, {"k3x9-pq2m-zz8Yalda", false},
        {"", false},     {"   ", false},
    };
    for (const auto &[typed, passes] : cases)
        EXPECT_EQ(profile::CheckAdminPassword(typed, settings), passes) << typed;

    settings.adminDigest.clear();
    EXPECT_FALSE(profile::CheckAdminPassword("", settings)) << "With no digest set, nothing passes";
    EXPECT_FALSE(profile::CheckAdminPassword("Yalda", settings));
}

TEST(ReportPages, PageThroughAHundredAndTwentyReports)
{
    profile::ReportPages pages{.totalusers = 120};
    EXPECT_EQ(pages.rangeText(), "1 تا 50");
    pages.next();
    EXPECT_EQ(pages.rangeText(), "51 تا 100");
    pages.next();
    EXPECT_EQ(pages.rangeText(), "101 تا 120");
    // Pages hold 50 reports, so the third begins at 101 and ends at 120, and a fourth step must
    // change neither number.
    pages.next();
    EXPECT_EQ(std::pair(pages.countReport, pages.countPage), std::pair(101, 3)) << "The last page stays";

    pages.previous();
    pages.previous();
    pages.previous();
    EXPECT_EQ(std::pair(pages.countReport, pages.countPage), std::pair(1, 1)) << "The first page stays";

    pages.totalusers = 0;
    EXPECT_EQ(pages.countText(), "تعداد : 0");
    EXPECT_EQ(pages.rangeText(), "1 تا 0");
    pages.next();
    EXPECT_EQ(pages.countPage, 1);
}

} // namespace test

/*
 * Checks when a running version is offered an update, and how stored change text becomes dashed
 * lines.
 */
#include "menu/update/releases.h"
#include "support/printing.h"

#include <gtest/gtest.h>

using namespace menu;

TEST(Releases, AnEntryOffersOnlyANewerVersionAndMayForceIt)
{
    // A $ ends an item, so the trailing one leaves a last dash with nothing after it.
    EXPECT_EQ(CheckUpdate({"a$b$", 41, 0}, 40), UpdateOffer("- a\n- b\n- ", false));
    EXPECT_EQ(CheckUpdate({"a", 41, 41}, 40), UpdateOffer("- a", true));
    EXPECT_EQ(CheckUpdate({"a", 41, 41}, 41), std::nullopt);
}

TEST(Releases, AReleaseListOffersOnlyWhenAllOfItIsNewer)
{
    const QList<StoreVersion> versions{{40, "2.1000", {{"old"}}}, {42, "2.1.beta", {{"new"}}}};
    EXPECT_EQ(CheckUpdatestore(versions, 41), std::nullopt);
    // Version 39 is below both 40 and 42, while 41 is not below 40.
    EXPECT_EQ(CheckUpdatestore(versions, 39), UpdateOffer("- new", true));
    EXPECT_EQ(CheckUpdatestore(versions.sliced(1), 41), UpdateOffer("- new", false));
}

TEST(Releases, AChangeTextInHtmlBecomesPlainLines)
{
    EXPECT_EQ(
        ChangeLogText("<p>Q &amp; <b>A</b></P><p>&nbsp;</p>•&nbsp;two<BR />&#8211; &#x633; &lt;i&gt; &no;"),
        "- Q & A\n- two\n- س <i> &no;");
    EXPECT_EQ(ChangeLogText(" "), "");
}

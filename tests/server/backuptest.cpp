/*
 * Checks that a linked address hands out its account's token only to a client that proves the
 * address, and that the token then works as that account.
 */
#include "support/restclient.h"
#include "support/testserver.h"

#include <gmock/gmock.h>

namespace test {

TEST(BackupRoutes, OnlyAProvedAddressYieldsItsHoldersToken)
{
    TestServer server;
    RestClient sara(server.url(), "sara"), amir(server.url(), "amir");
    sara.linkAddress("sara@example.com");
    const auto check = [](RestClient &client, const std::string &proved) {
        // The path has two question marks and a capital S, though the address was linked in lower
        // case.
        return client.get("Profile/CkeckUserOnOtherDevice/x?Email=Sara%40example.com?Appid=1",
                          {{"idtoken", proved.empty() ? QByteArray() : client.localIdToken(proved)}});
    };

    for (const char *proved : {"", "amir@example.com"})
        EXPECT_EQ(check(amir, proved).json, wire::Json({{"errorCode", "tokennotvalid"}}));
    // Sara already uses this account, so there is nothing to bring over.
    EXPECT_EQ(check(sara, "sara@example.com").code(), "itemnotfound");

    const Response held = check(amir, "sara@example.com");
    EXPECT_EQ(held.code(), "allreadyexist");
    RestClient holder(server.url(), "other");
    holder.token = held["token"];
    EXPECT_EQ(holder.get("Profile/GetInfo")["tblProfile_ID"], sara.id);

    // Logging out ends the address's claim.
    EXPECT_EQ(sara.send("PUT", "Profile/LogOut").code(), "noerror");
    EXPECT_EQ(check(amir, "sara@example.com").code(), "itemnotfound");
}

} // namespace test

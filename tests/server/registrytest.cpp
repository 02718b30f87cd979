/*
 * Checks that two registries throw std::logic_error rather than take an entry that clashes with
 * one they hold. A hub compares its method names without regard to case. A router compares the
 * method and the shape of the path, so renaming a path parameter does not make a new route.
 */
#include "server/hubs/hub.h"
#include "server/routing/router.h"
#include "support/servercontext.h"

#include <gmock/gmock.h>

namespace test {

namespace {

/// A hub that names its methods as it is told.
class NamedHub : public server::Hub
{
public:
    explicit NamedHub(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            add(name, &NamedHub::nothing);
    }

    std::optional<std::string> claimIn(const std::string &, const server::Parameters &) const override
    {
        return std::nullopt;
    }
    void disconnected(server::Peer &) override {}

private:
    void nothing(const server::Invocation &) {}
};

TEST(Registries, RefuseASecondEntryThatWouldHideTheFirst)
{
    EXPECT_NO_THROW(NamedHub({"JoinRoom", "LeaveRoom"}));
    EXPECT_THROW(NamedHub({"JoinRoom", "joinroom"}), std::logic_error);

    TestServer server;
    ServerContext calls{server};
    server::Router router{calls.context};
    const auto route = [](const char *method, const char *path) {
        return server::Route{method, path, server::Access::Anyone, server::Body::None,
                             [](const server::Call &) { return server::Answer(nullptr); }};
    };
    // The same path under another method, or with one more segment, does not clash.
    router.add(
        {route("GET", "Clans/{id}"), route("DELETE", "Clans/{id}"), route("GET", "Clans/{id}/members")});
    EXPECT_THROW(router.add({route("GET", "Clans/{clanId}")}), std::logic_error);
    // The refused call leaves nothing behind: only the three routes of the first add are counted.
    EXPECT_EQ(router.routes().size(), 3);
}

} // namespace

} // namespace test

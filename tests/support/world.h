#pragma once

#include "support/browser.h"
#include "support/faultproxy.h"
#include "support/player.h"
#include "support/printing.h"
#include "support/testserver.h"
#include "support/waiting.h"

#include <list>

namespace test {

using namespace std::chrono_literals;

/// Leaves in the data directory a returning player of that server: signed in, onboarding done, rules
/// accepted, number verified, level 5, 500 coins, 50 messages, and no adverts. `arrange` changes that saved
/// state.
void arrangeReturningPlayer(TestServer &server, const wire::Settings &settings, const QString &dataDirectory,
                            const QString &name, const std::function<void(core::DataKeeper &)> &arrange = {});

/// A real server and any number of real games, in a time that moves only when the test lets it.
class World
{
public:
    explicit World(const wire::Settings &settings = {});
    ~World();

    /// A returning player, signed in, at home and with the hubs open: onboarding done, rules accepted, number
    /// verified, level 5, 500 coins, 50 messages, and no adverts or greeting. `arrange` changes that saved
    /// state.
    Player &addPlayer(const QString &name, const std::function<void(core::DataKeeper &)> &arrange = {});

    /// A device with an empty data directory, whose game is yet to be launched.
    Player &addDevice();

    /// Puts a proxy between the server and the games that are added from now on, so that the test can make
    /// the server hang or answer rubbish. While a connection hangs, time passes without waiting for the
    /// network.
    FaultProxy &proxy();
    /// Where the games find the server.
    QString serverUrl() const { return m_proxy ? m_proxy->url() : server.url(); }

    /// Whether games that start from now on get the server's house adverts. At first they do not.
    void offerHouseAdverts(bool offered);

    /// Moves the games, their animations and the server's clock forward, letting replies arrive on the way.
    void advance(platform::Duration duration);

    /// Lets time pass until the condition holds. Throws after a minute of game time.
    void waitFor(const std::function<bool()> &condition, const QString &what = "the condition");

    /// How much game time has passed.
    platform::Duration elapsed() const;

    wire::Settings settings;
    TestServer server;
    Browser browser;

private:
    class AnimationClock;

    bool isWaitingForNetwork();
    void step(platform::Duration duration);

    std::unique_ptr<AnimationClock> m_animations;
    std::unique_ptr<FaultProxy> m_proxy;
    std::list<Player> m_players;
};

} // namespace test

/*
 * Drives the server's clock, Qt's animations and the games' schedulers in equal steps, so that
 * game time passes only through step(). advance() and waitFor() both pump the real event loop and
 * hold game time still while a reply is on its way, which keeps a slow machine from changing what
 * a test sees.
 */
#include "support/world.h"

#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "menu/screenids.h"
#include "support/restclient.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

using platform::Duration;

namespace test {

namespace {
constexpr Duration frame = 16ms;
}

// Replaces Qt's own animation timing with a time that moves only in step().
class World::AnimationClock : public QAnimationDriver
{
public:
    AnimationClock()
    {
        install();
        // With nothing but timers running, Qt would go back to real time.
        m_keepAwake.setLoopCount(-1);
        m_keepAwake.start();
        QCoreApplication::processEvents();
    }

    qint64 elapsed() const override { return m_elapsed; }

    void step(Duration duration)
    {
        // The time must change first, because advance() makes the animations read elapsed().
        m_elapsed += duration.count();
        advance();
    }

private:
    QVariantAnimation m_keepAwake;
    qint64 m_elapsed = 0;
};

World::World(const wire::Settings &initial)
    : settings(initial), server(initial), m_animations(new AnimationClock)
{
    offerHouseAdverts(false);
}

// Defined here because destroying the unique_ptr needs the complete AnimationClock.
World::~World() = default;

void arrangeReturningPlayer(TestServer &server, const wire::Settings &settings, const QString &dataDirectory,
                            const QString &name, const std::function<void(core::DataKeeper &)> &arrange)
{
    const RestClient account(server.url(), name.toStdString());

    core::SaveSystem save(dataDirectory, settings);
    core::Profile &profile = save.profile;
    profile = {.hasData = true,
               .Token = QString::fromStdString(account.token),
               .profileId = account.id,
               .imageUrl = account.id - 2,
               .coin = 500,
               .CountMassage = 50,
               .Level = 5,
               .VersionName = settings.versionCode,
               .Policy = true,
               .TutorialNew = true,
               .RemoveAds = true};
    // This comes before the file is saved and before the profile is read for the database.
    if (arrange)
        arrange(save.gameData);
    save.Save();
    // The server's row has to agree with the saved profile. The number is unique for each account:
    // id 7 gives 09120000007.
    server.db().run("UPDATE profiles SET coins = ?, level = ?, avatar = ?, mobile = ? WHERE id = ?",
                    profile.coin, profile.Level, profile.imageUrl,
                    std::to_string(9120000000 + account.id).insert(0, "0"), account.id);
}

Player &World::addPlayer(const QString &name, const std::function<void(core::DataKeeper &)> &arrange)
{
    Player &player = addDevice();
    // The saved state must be in place before the launch, which is when the game starts from it.
    arrangeReturningPlayer(server, settings, player.options.dataDirectory, name, arrange);

    player.wantsGreeting = false;
    player.launch();
    player.waitForHome();
    waitFor([&] { return player.services().ports.chatHub->isSocketOpened(); }, "the chat hub");
    return player;
}

Player &World::addDevice()
{
    // A std::list never moves its items, so the references handed out stay valid as devices are
    // added. The first device gets seed 1, the second 2.
    return m_players.emplace_back(*this, std::uint32_t(m_players.size() + 1));
}

FaultProxy &World::proxy()
{
    if (!m_proxy)
        m_proxy = std::make_unique<FaultProxy>(QUrl(server.url()).port());
    return *m_proxy;
}

void World::offerHouseAdverts(bool offered)
{
    const char *const states[] = {R"("show":0)", R"("show":1)"};
    // Swaps the opposite state for the wanted one; if the wanted one is already there, nothing
    // matches and nothing changes.
    server.db().run("UPDATE extra_info SET json = replace(json, ?, ?) WHERE title = 'ads'", states[!offered],
                    states[offered]);
}

void World::advance(Duration duration)
{
    // Frame by frame where that is bearable, and in strides through hours and days.
    const Duration stride = std::max(frame, duration / 100);
    // One second passes as 62 frames of 16 ms and a last step of 8 ms, an hour as 100 strides of
    // 36 s.
    for (Duration left = duration; left > 0ms; left -= stride) {
        pumpUntil([this] { return !isWaitingForNetwork(); }, "the network");
        step(std::min(left, stride));
    }
    pumpUntil([this] { return !isWaitingForNetwork(); }, "the network");
}

void World::waitFor(const std::function<bool()> &condition, const QString &what)
{
    Duration waited{};
    pumpUntil(
        [&] {
            if (condition())
                return true;
            // Only game time counts here. Time spent on the network falls under the real-time
            // limit of pumpUntil().
            if (waited > 1min)
                throw std::runtime_error("A minute passed while waiting for " + what.toStdString());
            if (!isWaitingForNetwork()) {
                step(frame);
                waited += frame;
            }
            return false;
        },
        what);
}

Duration World::elapsed() const
{
    return Duration(m_animations->elapsed());
}

bool World::isWaitingForNetwork()
{
    // A held connection keeps its transfer open, so waiting for it would stop game time until
    // pumpUntil() gave up.
    if (m_proxy && m_proxy->isHolding())
        return false;
    return std::ranges::any_of(m_players, [](Player &player) {
        return player.isRunning() && player.services().scheduler.hasTransfers();
    });
}

void World::step(Duration duration)
{
    server.clock().advance(duration);
    m_animations->step(duration);
    for (Player &player : m_players) {
        // A device whose game is not running misses this time, though the server's clock moves on.
        if (player.isRunning())
            player.services().scheduler.advance(duration);
    }
}

} // namespace test

/*
 * Tests how adverts are chosen and rewards paid, how levels, VIP days and missions are counted,
 * and how the server adds up what clients send. The advert tests fix the random draws and the set
 * of ready adverts, then compare the networks' shared log with the expected calls in order. The
 * rule tests work on plain records. The route tests send requests to a test server and read its
 * database, to see that a total grew once, for the right owner, and never past the largest int.
 */
#include "core/adverts/nativeadlistitem.h"
#include "core/clock/serverclock.h"
#include "core/missions/missiontable.h"
#include "economy/adverts/admanager.h"
#include "economy/adverts/adscontrollers.h"
#include "menu/progression/progressionrules.h"
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "support/restclient.h"
#include "support/world.h"

#include <climits>
#include <functional>

using platform::AdFormat;
using wire::Json;

namespace test {

namespace {

/// Writes what it is asked into a shared log: "B+i" loads B's interstitial, and "A!r" shows A's rewarded.
struct LoggingNetwork : platform::AdvertNetwork {
    // Keeps references to the log and the ready list, so both have to outlive the network, and a
    // later change to the list is seen at once.
    LoggingNetwork(char letter, QStringList &sharedLog, const QString &readyAdverts)
        : name(letter), log(sharedLog), ready(readyAdverts)
    {
    }

    QString word(const char *verb, AdFormat format) const
    {
        // The format's number picks the letter, so "irb" has to follow the order of the formats:
        // interstitial, rewarded, banner.
        return QString(name) + verb + "irb"[int(format)];
    }
    void load(AdFormat format) override { log << word("+", format); }
    void release(AdFormat) override {}
    // Looks for a word such as "Ai" in the ready list. Showing an advert does not remove it, so
    // readiness changes only when a test rearranges it.
    bool isReady(AdFormat format) const override { return ready.contains(word("", format)); }
    void show(AdFormat format) override { log << word("!", format); }
    void hideBanner() override {}
    platform::Task<std::optional<platform::NativeAd>> loadNative() override
    {
        log << QString(name) + "+n";
        // Stays pending until a test resolves the promise, which lets an advert arrive after its
        // screen has gone.
        return native.task();
    }
    void recordClick(const platform::NativeAd &) override {}

    QChar name;
    QStringList &log;
    const QString &ready;
    platform::Promise<std::optional<platform::NativeAd>> native;
};

struct AdvertChoice : testing::Test {
    // Used to initialise `services` below: the device has to be launched before its services are
    // asked for.
    core::Services &startDevice()
    {
        device.launch();
        return device.services();
    }

    /// `draws` has an H for each draw above a half, and an L for each below.
    void arrange(const QString &readyAdverts, const QString &draws)
    {
        // Takes the generator by value, so each trial runs on a copy and the seed that is found
        // still has its draws ahead of it.
        const auto gives = [&](platform::Random random) {
            return std::ranges::all_of(draws,
                                       [&](QChar draw) { return (random.value() > 0.5) == (draw == 'H'); });
        };
        std::uint32_t seed = 0;
        // Tries seeds from 0 until the first draws match the pattern. An empty pattern accepts
        // seed 0, for cases whose outcome the draws do not decide.
        while (!gives(platform::Random(seed)))
            ++seed;
        services.random = platform::Random(seed);
        ready = readyAdverts;
        log.clear();
    }

    void askForReward()
    {
        manager.ShowRewardedAd(core::RewardedKind::StoreCoins, [this] { ++payouts; });
    }

    // The order of these members matters: the device starts before its services are bound, the log
    // and the ready list exist before the networks that refer to them, and the manager comes last
    // because it is given what stands above. Destruction runs the other way, so the manager goes
    // first.
    World world;
    Player &device = world.addDevice();
    core::Services &services = startDevice();
    QStringList log;
    QString ready;
    int payouts = 0;
    LoggingNetwork a{'A', log, ready}, b{'B', log, ready}, c{'C', log, ready};
    menu::HouseAdverts house{services};
    economy::adsControllers panel{services, house};
    economy::AdManager manager{services, {a, b, c}, panel};
};

struct Decision {
    const char *ready;
    const char *draws;
    const char *calls;
};

Json score(int owner, int game, int points, const char *date, const char *guid)
{
    return {{"tblProfile_ID", owner},
            {"tblScore", points},
            {"tblDate", date},
            {"tblGameId", game},
            {"GUID", guid}};
}

} // namespace

TEST_F(AdvertChoice, InterstitialsFollowTheDrawsAndFallBack)
{
    // With everything ready, HH shows A's interstitial, HL A's rewarded, LH B's interstitial and
    // LL C's. If the drawn network has nothing ready, another steps in: LL without C shows B.
    // After B or C is shown, loads follow, as in "C!i B+i". With nothing ready, no advert is shown
    // and each placement is asked to load.
    const Decision decisions[] = {
        {"Ai Ar Bi Ci", "HH", "A!i"},     {"Ai Ar Bi Ci", "HL", "A!r"},  {"Ai Ar Bi Ci", "LH", "B!i A+i"},
        {"Ai Ar Bi Ci", "LL", "C!i B+i"}, {"Ai Ar Bi", "LL", "B!i A+i"}, {"Ai Ar Ci", "LH", "A!i"},
        {"Ai Ar Ci", "LL", "A!r"},        {"Ar Bi Ci", "", "A!r"},       {"Ai Bi Ci", "", "A!i C+i B+i"},
        {"Bi Ci", "", "B!i A+i"},         {"Ci", "", "C!i B+i"},         {"", "", "C+i B+i A+i A+r"},
    };
    for (const Decision &decision : decisions) {
        arrange(decision.ready, decision.draws);
        manager.ShowInterstitialAd();
        EXPECT_EQ(log.join(' '), decision.calls) << decision.ready << ' ' << decision.draws;
    }

    // Everything is ready here, so only the player's rights can stop an advert. VIP is set back to
    // 0 before the second try, so that RemoveAds is tested on its own. An empty log means that
    // nothing was loaded either.
    arrange("Ai Ar Bi Ci", "");
    services.clock.setDaysLeftVip(3);
    manager.ShowInterstitialAd();
    services.clock.setDaysLeftVip(0);
    device.profile().RemoveAds = true;
    manager.ShowInterstitialAd();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AdvertChoice, RewardedAdvertsFollowTheDrawAndPayOnce)
{
    // H picks A and L picks B. When B is not ready, L falls back to A, and C is shown only when it
    // alone is ready.
    const Decision decisions[] = {
        {"Ar Br Cr", "H", "A!r C+r B+r"}, {"Ar Br Cr", "L", "B!r A+r"}, {"Ar Cr", "L", "A!r C+r B+r"},
        {"Br Cr", "", "B!r A+r"},         {"", "", "C+r B+r A+r"},      {"Cr", "", "C!r A+r"},
    };
    for (const Decision &decision : decisions) {
        arrange(decision.ready, decision.draws);
        askForReward();
        EXPECT_EQ(log.join(' '), decision.calls) << decision.ready << ' ' << decision.draws;
    }
    // Six requests gave one message, from the row in which no network had an advert ready.
    EXPECT_EQ(device.toasts, QStringList("ویدیو نداریم...کمی صبر کن!"));

    log.clear();
    // The last row showed C's advert, so C reports the reward. The second report must neither pay
    // nor load again: one payout and one pair of loads stand for both.
    emit c.rewarded();
    emit c.rewarded();
    EXPECT_EQ(log.join(' '), "C+r B+r");
    EXPECT_EQ(payouts, 1);

    // The rewarded placement that stands in for an interstitial pays no earlier request.
    arrange("Ar", "");
    // The request waits for its reward when A's rewarded placement is shown again in place of an
    // interstitial. The report that follows belongs to that second showing, so the count stays at
    // 1.
    askForReward();
    manager.ShowInterstitialAd();
    emit a.rewarded();
    EXPECT_EQ(payouts, 1);
}

TEST_F(AdvertChoice, ANativeAdvertThatArrivesLateIsShownNextTime)
{
    // Puts the manager under test in the port, so that the slot's request reaches network A. The
    // old pointer goes back at the end because the manager is destroyed before the device that
    // holds the port.
    core::Adverts *const adverts = std::exchange(services.ports.adverts, &manager);
    core::NativeAdListItem slot(services, "scores");
    const auto showScreen = [&] { emit services.stage.screenShown("scores"); };
    const auto hideScreen = [&] { emit services.stage.screenHidden("scores"); };

    log.clear();
    showScreen();
    hideScreen();
    // The screen is already hidden when the advert arrives. The slot keeps it, and the next
    // showing uses it without a second request, hence the single "A+n" in the log.
    a.native.resolve(platform::NativeAd{.headline = " x ", .description = "ab"});
    EXPECT_TRUE(slot.isLoaded());
    showScreen();
    EXPECT_EQ(log.join(' '), "A+n");
    // Lengths count after trimming: " x " is one character and "ab" two, both too short. Below,
    // "xy" and " abc " are just long enough with two and three.
    EXPECT_FALSE(slot.hasHeadline() || slot.hasDescription());
    hideScreen();
    // Once an advert has been on screen, hiding the screen drops it, so the next showing needs a
    // new one.
    EXPECT_FALSE(slot.isLoaded());

    // A resolved promise cannot be used again, so a new one takes its place. It is resolved before
    // the screen is shown, the case of an advert that is there at once.
    a.native = {};
    a.native.resolve(platform::NativeAd{.headline = "xy", .description = " abc "});
    showScreen();
    EXPECT_TRUE(slot.hasHeadline() && slot.hasDescription());
    services.ports.adverts = adverts;
}

TEST(ProgressionRules, LevelsAndVipDays)
{
    core::Profile profile{.Level = 1, .XP = 20};
    EXPECT_FALSE(menu::addExperience(profile, 5));
    EXPECT_TRUE(menu::addExperience(profile, 500));
    // 25 + 500 passes the need of level 1, and the rest is dropped: level 2 begins at 0, and one
    // gain raises one level at most.
    EXPECT_EQ(std::pair(profile.Level, profile.XP), std::pair(2, 0));
    // Past the level whose XP fits in an int, a level still takes the most XP there is, not a wrapped sum.
    core::Profile highest{.Level = 100'000'000, .XP = 0};
    EXPECT_EQ(menu::xpForLevel(highest.Level), INT_MAX);
    EXPECT_FALSE(menu::addExperience(highest, 500));
    EXPECT_EQ(highest.Level, 100'000'000);

    const wire::Time start = *wire::parseTime("01/31/2025 10:00:00 AM");
    // One month from 31 January ends on 28 February 2025, the last day of the shorter month. A day
    // before that moment, 1 day is left; a second later, less than a whole day remains and the
    // result is 0.
    EXPECT_EQ(menu::GetRemainingVipDays(start, 1, *wire::parseTime("02/27/2025 10:00:00 AM")), 1);
    EXPECT_EQ(menu::GetRemainingVipDays(start, 1, *wire::parseTime("02/27/2025 10:00:01 AM")), 0);
    // Long after the end the result is 0, not a negative number.
    EXPECT_EQ(menu::GetRemainingVipDays(start, 3, start + 24h * 400), 0);
    // A device clock that is set ahead makes nobody a VIP.
    EXPECT_EQ(menu::GetRemainingVipDays(start, 0, start - 24h * 30), 0);
}

TEST(MissionRules, AnnounceAGoalAndPayItOnce)
{
    const core::MissionTable table{{{1, {{.id = 6, .task = 2}, {.id = 13, .task = 40}}}}};
    core::DailyMission record{.Day = 1, .task = {{6}, {13}}};
    const auto announces = [&](int id, int count) { return table.addProgress(record, id, count) != nullptr; };

    // A negative count is ignored. Had it been added, the next two steps would reach only 1, and
    // the goal of 2 would not be announced.
    EXPECT_FALSE(announces(6, -1));
    EXPECT_FALSE(announces(6, 1));
    EXPECT_TRUE(announces(6, 1));
    // Mission 6 is silent once its goal has been passed.
    EXPECT_FALSE(announces(6, 1));
    EXPECT_TRUE(announces(13, 55));
    EXPECT_FALSE(announces(13, 0));
    // Mission 13 behaves differently: past its goal of 40, each further gain is announced again
    // until the reward is claimed, while a gain of 0 is not.
    EXPECT_TRUE(announces(13, 5));
    EXPECT_TRUE(core::claimTask(record, 13));
    EXPECT_FALSE(core::claimTask(record, 13));
    // After the claim, more progress is no longer announced, and the count of claims stays at 1.
    EXPECT_FALSE(announces(13, 5));
    EXPECT_EQ(record.Dontask, 1);

    std::set<int> ids;
    for (const core::Entry &day : core::MissionTable::load().DailyList) {
        for (const core::Mission &mission : day.MissionList)
            ids.insert(mission.id);
    }
    // The table that the game loads uses fourteen different missions over its days; a set counts
    // repeated ids once.
    EXPECT_EQ(ids.size(), 14u);
}

TEST(RewardRoutes, CountEachWriteOnceAndOnlyForItsOwner)
{
    TestServer server;
    RestClient sara(server.url(), "sara");
    RestClient amir(server.url(), "amir");
    server.db().run("INSERT INTO clans (id, owner_id, room_name) VALUES (70, ?, 'GameRoom_70')", sara.id);
    server.db().run("INSERT INTO clan_members (clan_id, profile_id) VALUES (70, ?)", sara.id);

    const auto plus = [&](RestClient &client, int amount, const char *guid) {
        // Names sara's profile whichever client sends it, so the call from amir asks to change
        // someone else's total.
        const Json body{{"PlusAmount", amount}, {"tblProfile_ID", sara.id}, {"GUID", guid}};
        return client.sendSigned("POST", "Profile/IncreasePlus", body).code();
    };
    EXPECT_EQ(plus(sara, 7, "a"), "noerror");
    // The same GUID marks a repeat: it is answered as a success but adds nothing, so the total
    // read below is 7, not 14.
    EXPECT_EQ(plus(sara, 7, "a"), "noerror");
    EXPECT_EQ(plus(sara, -3, "b"), "badrequest");
    EXPECT_EQ(plus(amir, 5, "c"), "tokennotvalid");
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_Plus"], 7);

    const auto post = [](RestClient &client, const Json &body) {
        return client.sendSigned("POST", "Profile/Leaderboard/Insert", body).code();
    };
    // The repeated "d" counts once and "e" adds to the same day, so 300 + 300 gives the 600 found
    // in the table.
    for (const char *guid : {"d", "d", "e"})
        EXPECT_EQ(post(sara, score(sara.id, 1, 300, "2026-03-21T00:00:00", guid)), "noerror");
    // In game 5 the owner is a clan, not a profile: sara is a member of clan 70 and may post for
    // it, while amir is not.
    EXPECT_EQ(post(sara, score(70, 5, 40, "2026-03-21T00:00:00", "f")), "noerror");
    EXPECT_EQ(post(amir, score(70, 5, 40, "2026-03-21T00:00:00", "g")), "tokennotvalid");
    EXPECT_EQ(post(amir, score(sara.id, 1, 40, "2026-03-21", "h")), "tokennotvalid");
    EXPECT_EQ(post(sara, score(sara.id, 7, 40, "2026-03-21", "i")), "badrequest");
    EXPECT_EQ(post(sara, score(sara.id, 1, 40, "today", "j")), "badrequest");
    // There is one row for each game and day, with the time of day cut off. The refused posts have
    // left no row.
    EXPECT_EQ(server.db().value("SELECT group_concat(game || ' ' || day || ' ' || score) FROM scores"),
              "1 2026-03-21 600,5 2026-03-21 40");

    EXPECT_EQ(sara.get("Adverts/..%2Ftables%2Fproducts.json").status, 404);
}

TEST(RewardRoutes, SayWhenAnIncreaseStopsAtTheLargestInt)
{
    constexpr int most = INT_MAX;
    TestServer server;
    RestClient sara(server.url(), "sara");
    server::Database &db = server.db();
    db.run("INSERT INTO clans (id, owner_id, room_name, level) VALUES (70, ?, 'GameRoom_70', ?)", sara.id,
           most - 1);
    // The starting values lie exactly one increase below the top: the level by 1, the score by 5
    // and the plus by 10. The leaderboard has no row yet, and its first post brings the largest
    // int at once.
    db.run("INSERT INTO clan_members (clan_id, profile_id, score) VALUES (70, ?, ?)", sara.id, most - 5);
    db.run("UPDATE profiles SET plus = ? WHERE id = ?", most - 10, sara.id);
    // This route reads the profile and the amount from headers, so its body stays empty.
    const RestClient::Headers fed{{"profileid", QByteArray::number(sara.id)}, {"score", "5"}};
    const Json levelUp{{"GameRoom_ID", 70}, {"Profile_ID", sara.id}, {"GameRoom_Level", 1}};

    // Each first fits whole, and each second passes the top: what does not fit is dropped, and said.
    const struct {
        std::function<Response()> increase;
        const char *counter;
    } increases[]{
        {[&] {
             return sara.sendSigned("POST", "Profile/IncreasePlus",
                                    {{"PlusAmount", 10}, {"tblProfile_ID", sara.id}});
         },
         "SELECT max(plus) FROM profiles"},
        {[&] {
             return sara.sendSigned("POST", "Profile/Leaderboard/Insert",
                                    score(sara.id, 1, most, "2026-03-21", ""));
         },
         "SELECT max(score) FROM scores"},
        {[&] { return sara.send("POST", "GameRoom/Update", {}, fed); },
         "SELECT max(score) FROM clan_members"},
        {[&] { return sara.sendSigned("POST", "GameRoom/levelup", levelUp); },
         "SELECT max(level) FROM clans"},
    };
    for (const auto &[increase, counter] : increases) {
        EXPECT_EQ(increase().code(), "noerror") << counter;
        // The same increase again has no room left. The reply says so, and the counter must stand
        // at the top instead of wrapping to a negative number.
        const Response full = increase();
        EXPECT_EQ(full.code(), "enoughexist") << counter;
        EXPECT_EQ(db.value(counter), most) << counter;
        // Not each route returns the plus total; where it is present, it has to be the stored one.
        if (full.json.contains("tblProfile_Plus")) {
            EXPECT_EQ(full["tblProfile_Plus"], most);
        }
    }
    EXPECT_EQ(sara.get("Profile/GetInfo")["tblProfile_Plus"], most);
}

} // namespace test

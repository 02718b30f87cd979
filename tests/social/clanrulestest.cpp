/*
 * Checks the rules for clan names and for the pet: which mission a bottle feeds, when the pet
 * levels up, how its days follow each other and how long the potion waits. The helpers build a
 * day's missions and a player's progress from pairs of a bottle and a number. One test also holds
 * the shipped mission table against the tournament table.
 */
#include "social/clans/clanrules.h"
#include "social/pet/petrules.h"
#include "support/printing.h"
#include "tournaments/tournamenttable.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace social {

namespace {

core::DailyMissionPet progress(std::initializer_list<std::pair<int, int>> counts)
{
    core::DailyMissionPet record{1, pet::freshTasks()};
    // Bottles are numbered from 1 and tasks from 0, so bottle 9 is counted in task[8].
    for (const auto &[bottle, count] : counts)
        record.task[bottle - 1].task = count;
    return record;
}

EntryPet day(std::initializer_list<std::pair<int, int>> missions)
{
    EntryPet entry{1, {}};
    for (const auto &[bottle, target] : missions)
        entry.MissionList.append({bottle, {}, target});
    return entry;
}

} // namespace

TEST(ClanRules, ANameCountsItsLettersWithoutWhiteSpace)
{
    // Only letters count: two letters with a space are too few, 15 letters with 14 spaces pass,
    // and 16 letters without a space are too many.
    const std::pair<QString, QString> cases[] = {
        {"ج غ", "اسم گروه حداقل 3 حرف باشه"},
        {"   ", "اسم گروه حداقل 3 حرف باشه"},
        {"جغد", ""},
        {"ج غ د ه ا ی ش ب ک و چ ک ل و م", ""},
        {"جغدهایشبکوچولومی", "اسم گروه بیشتر از 15 حرف نباشه"},
    };
    for (const auto &[name, refusal] : cases)
        EXPECT_EQ(nameRefusal(name), refusal) << name.toStdString();
}

TEST(PetRules, MissionsOfOneBottleShareItsProgress)
{
    // Both missions of bottle 9 read the same count, so four feeds meet the targets 2 and 4; six
    // are not needed. A fifth feed is refused, as is a bottle without a mission, and neither
    // changes the count.
    const EntryPet twice = day({{9, 2}, {8, 1}, {9, 4}});
    core::DailyMissionPet record = progress({});
    EXPECT_EQ(pet::matchingMission(twice, record, 9), 0);
    for (int fed = 0; fed < 4; ++fed)
        EXPECT_TRUE(pet::feed(twice, record, 9));
    EXPECT_EQ(pet::progressOf(record, 9), 4);
    EXPECT_FALSE(pet::feed(twice, record, 9));
    EXPECT_FALSE(pet::feed(twice, record, 13));
    EXPECT_EQ(pet::progressOf(record, 13), 0);
}

TEST(PetRules, FourMissionsMetAtOrAboveTheirTargetsLevelUp)
{
    // In the first case bottle 11 has 1 of 2, which leaves three missions met. The next two cases
    // meet four of the five, and going over a target does no harm. A day of only three missions
    // cannot level up, even when all are met.
    const EntryPet five = day({{8, 2}, {9, 1}, {10, 1}, {11, 2}, {12, 1}});
    EXPECT_FALSE(pet::levelsUp(five, progress({{8, 2}, {9, 1}, {10, 1}, {11, 1}})));
    EXPECT_TRUE(pet::levelsUp(five, progress({{8, 2}, {9, 1}, {10, 1}, {12, 1}})));
    EXPECT_TRUE(pet::levelsUp(five, progress({{8, 3}, {9, 2}, {10, 1}, {11, 2}})));
    EXPECT_FALSE(pet::levelsUp(day({{8, 1}, {9, 1}, {10, 1}}), progress({{8, 1}, {9, 1}, {10, 1}})));
}

TEST(PetRules, TheDaysGoRoundAndTheFirstIsMetWithOneTournament)
{
    const PetMissionTable table = PetMissionTable::load();
    ASSERT_EQ(table.MissionPetList.size(), 7);
    // A record at day 0 starts with day 1, and day 7 leads back to day 1.
    EXPECT_EQ(table.nextDay(0), 1);
    EXPECT_EQ(table.nextDay(6), 7);
    EXPECT_EQ(table.nextDay(7), 1);
    EXPECT_EQ(table.entryOf(8), nullptr);

    // Whichever day of the month a newcomer plays, the bottles that its tournament is sure to give are
    // enough for the first day of the pet.
    const tournaments::TournamentTable tournament = tournaments::TournamentTable::load();
    for (const tournaments::EntryTournoment &entry : tournament.Listdata) {
        core::DailyMissionPet won = progress({});
        for (const tournaments::EntryLevel &level : entry.Level) {
            for (const tournaments::Target &target : level.targets()) {
                // Other targets are not bottles for the pet and are passed over. Counts add up
                // over all levels of the tournament.
                if (target.ID >= 8 && target.ID <= 17)
                    won.task[target.ID - 1].task += target.count;
            }
        }
        EXPECT_TRUE(pet::levelsUp(*table.entryOf(1), won)) << "tournament day " << entry.Day;
    }
}

TEST(PetRules, ThePotionWaitsAnHourFromTheLastLevelUp)
{
    const wire::Time now = *wire::parseTime("12/29/2026 08:30:00 PM");
    EXPECT_EQ(pet::potionLeft(now - 10min, now), 50min);
    EXPECT_EQ(pet::potionLeft(now, now), 1h);
    // A level-up long past gives zero, not a negative time.
    EXPECT_EQ(pet::potionLeft(*wire::parseTime(wire::resetTime), now), 0s);
    // A level-up that lies ahead of the clock is not cut to an hour: 60 minutes and the 5 still to
    // come make 65.
    EXPECT_EQ(pet::potionLeft(now + 5min, now), 65min);
}

} // namespace social

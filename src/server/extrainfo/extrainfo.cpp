/*
 * Keeps titled JSON texts per profile in extra_info and serves them to the game. Reading goes
 * through readExtraInfo, which builds the global "admin" entry from the profiles table instead of
 * a stored row; writing goes through writeExtraInfo. Entries of the global profile and those with
 * a public title can be read by other players, the rest by their owner, while insert and erase ask
 * for the owner whatever the title.
 */
#include "server/extrainfo/extrainfo.h"

#include "server/adverts/advertroutes.h"
#include "server/routes.h"
#include "wire/vipplan.h"

#include <set>

namespace server {

namespace {

constexpr std::size_t maxEntryLength = 500'000;
constexpr int maxEntriesPerProfile = 32;

bool isPublic(const std::string &title)
{
    static const std::set<std::string> titles{"Hami", "PublicDataUsers", "TagDataUsers", "LockRequestFrens"};
    return titles.contains(title);
}

// Administrators 3 and 7 give users as "3&7".
std::string administratorsEntry(Database &db)
{
    const auto ids = db.value("SELECT group_concat(id, '&') FROM profiles WHERE is_admin");
    return wire::dump({{"users", wire::toText(ids)}});
}

// The handlers unpack this by position as [owner, title], so the order of the two fields matters.
struct EntryName {
    explicit EntryName(const Call &call)
        : owner(call.number("tblExtraInfo_tblProfileID_ID")), title(call.text("tblExtraInfo_Title", 64))
    {
        require(!title.empty());
    }

    int owner;
    std::string title;
};

Answer getInfo(const Call &call)
{
    const auto [owner, title] = EntryName(call);
    if (owner != globalProfileId && !isPublic(title))
        call.requireOwner(owner);

    auto json = readExtraInfo(call.db, owner, title);
    if (json && owner == globalProfileId && title == "ads")
        json = withServerAddress(*json, call.publicUrl);
    // The game takes any reply about a public entry to mean that it exists.
    if (!json && isPublic(title))
        return wire::Json();
    // Returned as an ordinary answer rather than refused through require.
    if (!json)
        return wire::Json{{"errorCode", wire::code::itemNotFound}};
    return success({{"tblExtraInfo_tblProfileID_ID", owner},
                    {"tblExtraInfo_Title", title},
                    {"tblExtraInfo_Json", *json}});
}

Answer insert(const Call &call)
{
    const auto [owner, title] = EntryName(call);
    call.requireOwner(owner);
    writeExtraInfo(call.db, owner, title, call.text("tblExtraInfo_Json", maxEntryLength));
    // Counted after the write, so replacing one of 32 entries passes and a 33rd title is refused.
    require(call.db.value("SELECT count(*) FROM extra_info WHERE profile_id = ?", owner) <=
            maxEntriesPerProfile);
    return success();
}

Answer erase(const Call &call)
{
    const auto [owner, title] = EntryName(call);
    call.requireOwner(owner);
    call.db.run("DELETE FROM extra_info WHERE profile_id = ? AND title = ?", owner, title);
    return success();
}

} // namespace

std::optional<std::string> readExtraInfo(Database &db, int profileId, const std::string &title)
{
    if (profileId == globalProfileId && title == "admin")
        return administratorsEntry(db);
    return wire::fromJson<std::optional<std::string>>(
        db.value("SELECT json FROM extra_info WHERE profile_id = ? AND title = ?", profileId, title));
}

void writeExtraInfo(Database &db, int profileId, const std::string &title, const std::string &json)
{
    // The values go by column position. Where the row exists already, its text is replaced.
    db.run("INSERT INTO extra_info VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
           profileId, title, json);
}

void addExtraInfoRoutes(Router &router)
{
    router.add({
        {"POST", "ExtraInfo/GetInfo", Access::Player, Body::Plain, getInfo},
        {"POST", "ExtraInfo/Insert", Access::Player, Body::Signed, insert},
        {"DELETE", "ExtraInfo/Delete", Access::Player, Body::Signed, erase},
    });
}

wire::Json withoutEndedVipPlans(wire::Json rows, wire::Time now)
{
    for (wire::Json &row : rows) {
        const int months = wire::vipPlanMonths(wire::toInt(wire::member(row, "vip_Type")));
        const std::optional<wire::Time> start = wire::parseTime(wire::toText(wire::member(row, "vip_Time")));
        // A plan that ends at this very moment counts as ended. Type and time are cleared
        // together, and a type that gives no months leaves the row as it is.
        if (months > 0 && start && wire::vipPlanEnd(*start, months) <= now) {
            row["vip_Type"] = 0;
            row["vip_Time"] = "";
        }
    }
    return rows;
}

} // namespace server

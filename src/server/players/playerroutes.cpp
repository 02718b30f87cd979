/*
 * Answers player searches and profile lookups, and lets administrators ban players. Both lookups
 * first build an array of ids, from PlayerSearch or from exact names, and playersOf then turns
 * that array into records in the same order. A ban is a flag on the profile, set by the ban route
 * and set or cleared by updateBan. Row counts asked for by the client are clamped to maxRows.
 */
#include "server/extrainfo/extrainfo.h"
#include "server/players/bans.h"
#include "server/players/playersearch.h"
#include "server/routes.h"

using wire::Json;

namespace server {

namespace {

constexpr int maxRows = 200;
constexpr std::size_t maxTermLength = 254;
constexpr std::size_t maxTagsLength = 2000;

// The ids go in as one JSON array, and json_each gives back each with its index as key. CROSS JOIN
// makes SQLite start from that array, and sorting by key keeps its order. An id that is null or
// absent from listed_players drops out: [7, null, 3] yields players 7 and 3.
Json playersOf(const Call &call, const Json &ids)
{
    return withoutEndedVipPlans(call.db.rows(R"(
        SELECT p.id AS tblProfile_ID, name AS tblProfile_UserName, avatar AS tblProfile_AvatarID,
               supporter_tier AS tblhami_Index, level AS tblProfile_Level, picture AS tblProfile_Pic,
               invite_code AS tblReferralCode, vip_plan AS vip_Type, vip_time AS vip_Time
        FROM json_each(?) wanted CROSS JOIN listed_players p ON p.id = wanted.value ORDER BY wanted.key)",
                                             wire::dump(ids)),
                                call.clock.localTime());
}

Json requireArray(std::string_view text)
{
    auto json = wire::parse(text);
    require(json && json->is_array());
    return std::move(*json);
}

Json matchesOf(const Call &call, const PlayerSearch &search)
{
    const std::string title = call.text("tblFilter_TableTitle", maxTermLength);
    // No title means a search by name; the two known titles search published terms, and others are
    // refused.
    if (title.empty())
        return search.byName(std::string(wire::trimmed(call.text("tblFilter_Username", maxTermLength))));

    if (title == "PublicDataUsers") {
        // A single value is wrapped in an array, the form that byTerms takes.
        return search.byTerms(call.text("tblFilter_Key", maxTermLength),
                              Json::array({call.text("tblFilter_Value", maxTermLength)}));
    }

    require(title == "TagDataUsers");
    Json names = Json::array();
    for (const Json &tag : requireArray(call.text("tblFilter_Tags", maxTagsLength)))
        names.push_back(wire::toText(wire::member(tag, "name")));
    return search.byTerms("Tag", names);
}

Answer searchFilter(const Call &call)
{
    call.requireOwner(call.numberHeader("senderid"));
    const PlayerSearch search{call.db, call.caller.id, std::clamp(call.numberParameter("count"), 0, maxRows)};
    return playersOf(call, matchesOf(call, search));
}

Answer selectedProfiles(const Call &call)
{
    const Json names = requireArray(call.request.body);
    Json ids = Json::array();
    // Names after the first 200 are ignored, not refused.
    for (std::size_t i = 0; i < std::min<std::size_t>(names.size(), maxRows); ++i) {
        // An unknown name adds null, which playersOf drops, so the answer may be shorter than the
        // request.
        ids.push_back(call.db.value("SELECT id FROM profiles WHERE name = ? AND id <> ?",
                                    wire::toText(names[i]), globalProfileId));
    }
    return playersOf(call, ids);
}

Answer ban(const Call &call)
{
    // The header names the player to ban, not the caller, and the signature is checked against
    // that same header.
    call.requireSignature(call.request.header("profileid"), call.request.header("signature"));
    const int id = call.numberHeader("profileid");
    require(call.accounts.isPlayer(id), wire::code::itemNotFound);
    call.db.run("UPDATE profiles SET is_banned = 1 WHERE id = ?", id);
    return success();
}

Answer bannedPlayers(const Call &call)
{
    return call.db.rows("SELECT id AS tblProfile_ID, name AS tblProfile_UserName, "
                        "invite_code AS tblProfile_ReferralCode FROM profiles WHERE is_banned "
                        "ORDER BY id LIMIT ?",
                        std::clamp(call.numberParameter("count"), 0, maxRows));
}

} // namespace

// Checks for an administrator itself, as it is not bound to a route here.
Json updateBan(const Call &call)
{
    call.requireAdministrator();
    const int id = call.number("tblProfile_ID");
    require(call.accounts.isPlayer(id), wire::code::itemNotFound);
    // 1 bans and 0 frees, whereas the ban route can just set the flag.
    call.db.run("UPDATE profiles SET is_banned = ? WHERE id = ?",
                call.number("tblProfile_PermanentlyBan", 0, 1), id);
    return success();
}

void addPlayerRoutes(Router &router)
{
    router.add({
        {"POST", "ChatRequest/SearchFilter/{count}", Access::Player, Body::Plain, searchFilter, true},
        {"POST", "Profile/SelectedProfiles", Access::Player, Body::None, selectedProfiles, true},
        {"GET", "Profile/bannedByProfile", Access::Administrator, Body::None, ban},
        {"GET", "Profile/GetBannedUsers", Access::Administrator, Body::None, bannedPlayers, true},
    });
}

} // namespace server

/*
 * Runs the two player searches as SQL and returns bare ids, at most `limit` of them. Search by
 * name matches part of the name, with an exact match put first. Search by terms first probes how
 * many rows match, then picks one of two queries that differ in speed but select by the same
 * conditions.
 */
#include "server/players/playersearch.h"

#include "server/accounts/accounts.h"
#include "server/storage/database.h"

using wire::Json;

namespace server {

namespace {

/// Fewer matches are quickest sorted. With more, a walk from the player seen last soon meets enough of them.
constexpr int manyMatches = 3000;

Json idsOf(const Json &rows)
{
    Json ids = Json::array();
    for (const Json &row : rows)
        ids.push_back(row["id"]);
    return ids;
}

// Escapes the LIKE wildcards so that they match themselves: "a_5%" becomes "%a\_5\%%".
std::string patternHolding(const std::string &text)
{
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + '%';
}

} // namespace

Json PlayerSearch::byName(const std::string &text) const
{
    // The inner query takes the partial matches seen last. The exact name is tested outside it, so
    // a player of that name is found even when `limit` others were seen more recently.
    return idsOf(db.rows(R"(
        SELECT id FROM profiles
        WHERE id NOT IN (?1, ?2) AND NOT is_banned AND (name = ?3 OR id IN (
            SELECT id FROM profiles INDEXED BY profiles_by_last_seen
            WHERE name LIKE ?4 ESCAPE '\' AND id NOT IN (?1, ?2) AND NOT is_banned
            ORDER BY last_seen DESC LIMIT ?5))
        ORDER BY name = ?3 DESC, last_seen DESC LIMIT ?5)",
                         asker, globalProfileId, text, patternHolding(text), limit));
}

Json PlayerSearch::byTerms(const std::string &field, const Json &terms) const
{
    // Collects the matching profiles, then sorts them. NOT INDEXED keeps SQLite from walking the
    // last_seen index instead.
    constexpr char sorted[] = R"(
        SELECT id FROM profiles NOT INDEXED
        WHERE id <> ?1 AND NOT is_banned AND id IN (
            SELECT profile_id FROM search_terms WHERE field = ?2 AND term IN (SELECT value FROM json_each(?3)))
        ORDER BY last_seen DESC LIMIT ?4)";
    // Follows the index from the latest player and stops once the limit is reached, so no sort is
    // needed.
    constexpr char walked[] = R"(
        SELECT id FROM profiles INDEXED BY profiles_by_last_seen
        WHERE id <> ?1 AND NOT is_banned AND EXISTS (
            SELECT 1 FROM search_terms
            WHERE field = ?2 AND term IN (SELECT value FROM json_each(?3)) AND profile_id = profiles.id)
        ORDER BY last_seen DESC LIMIT ?4)";

    const std::string wanted = wire::dump(terms);
    // Skipping 3000 rows and finding one more proves at least 3001 matches without counting them
    // all. It counts term rows, so a player with two of the terms counts twice.
    const bool hasMany = db.exists("SELECT 1 FROM search_terms WHERE field = ? "
                                   "AND term IN (SELECT value FROM json_each(?)) LIMIT 1 OFFSET ?",
                                   field, wanted, manyMatches);
    return idsOf(db.rows(hasMany ? walked : sorted, asker, field, wanted, limit));
}

} // namespace server

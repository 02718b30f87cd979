#include "server/accounts/accounts.h"

#include "server/clock.h"
#include "server/storage/database.h"
#include "wire/crypto.h"

namespace server {

namespace {

std::string hashOf(const std::string &token)
{
    return wire::toHex(wire::sha256(token));
}

} // namespace

Accounts::Accounts(Database &db, const Clock &clock)
    : m_db(db), m_clock(clock), m_signingToken(db.secret("signing"))
{
}

std::string Accounts::issueToken(int profileId, bool limited)
{
    const std::string token = wire::toHex(wire::randomBytes(24));
    m_db.run("INSERT INTO tokens VALUES (?, ?, ?)", hashOf(token), profileId, limited);
    return token;
}

void Accounts::unlock(const std::string &token)
{
    m_db.run("UPDATE tokens SET is_limited = 0 WHERE hash = ?", hashOf(token));
}

std::optional<Caller> Accounts::identify(const std::string &token) const
{
    const wire::Json row = m_db.row("SELECT id, is_limited, is_admin, is_banned FROM tokens "
                                    "JOIN profiles ON id = profile_id WHERE hash = ?",
                                    hashOf(token));
    if (row.is_null())
        return std::nullopt;
    return Caller{row["id"], row["is_limited"] != 0, row["is_admin"] != 0, row["is_banned"] != 0};
}

bool Accounts::isPlayer(int profileId) const
{
    return profileId != globalProfileId && m_db.exists("SELECT 1 FROM profiles WHERE id = ?", profileId);
}

bool Accounts::holds(int profileId, std::string_view name) const
{
    return m_db.exists("SELECT 1 FROM profiles WHERE id = ? AND name = ? COLLATE BINARY", profileId, name);
}

bool Accounts::isOthersName(int profileId, std::string_view name) const
{
    // A name held from before names were compared so is its holder's still, whatever it looks like.
    if (holds(profileId, name))
        return false;
    // The same name as the unique index compares it is taken too, even where a stale key misses it.
    return m_db.exists("SELECT 1 FROM profiles WHERE (name_key = name_key(?1) AND name_key <> '' OR "
                       "caseless_key = caseless_key(?1) AND caseless_key <> '' OR name = ?1 COLLATE NOCASE) "
                       "AND id <> ?2",
                       name, profileId);
}

bool Accounts::isOwnName(int profileId, std::string_view name) const
{
    const std::vector<int> holders = holdersOf(name);
    return std::ranges::find(holders, profileId) != holders.end();
}

std::vector<int> Accounts::holdersOf(std::string_view name) const
{
    // By both keys: a name that is one with the holder's by one key alone may be another's by the other key,
    // as "MINA" is "MlNA" by its skeleton and "Mina" by case.
    std::vector<int> ids;
    for (const wire::Json &row : m_db.rows("SELECT id FROM profiles WHERE name = ?1 COLLATE BINARY OR "
                                           "name_key = name_key(?1) AND caseless_key = caseless_key(?1)",
                                           name))
        ids.push_back(row["id"]);
    return ids;
}

void Accounts::markSeen(int profileId)
{
    m_db.run("UPDATE profiles SET last_seen = ?1 WHERE id = ?2 AND last_seen < ?1", m_clock.seconds(),
             profileId);
}

} // namespace server

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Clock;
class Database;

/// Holds the entries that all players share.
inline constexpr int globalProfileId = 1;

struct Caller {
    int id = 0;
    bool isLimited = false;
    bool isAdministrator = false;
    bool isBanned = false;
};

/// Who a token stands for. Only a token's hash is stored.
class Accounts
{
public:
    Accounts(Database &db, const Clock &clock);

    const std::string &signingToken() const { return m_signingToken; }

    /// A limited token serves only "Profile/GetInfo" until it is unlocked.
    std::string issueToken(int profileId, bool limited);
    void unlock(const std::string &token);
    std::optional<Caller> identify(const std::string &token) const;

    bool isPlayer(int profileId) const;
    /// Whether the profile's name is exactly that.
    bool holds(int profileId, std::string_view name) const;
    /// Whether the game would draw that name like another player's, which that profile may then not take.
    bool isOthersName(int profileId, std::string_view name) const;
    /// Whether the game would draw that name like the one that the profile holds.
    bool isOwnName(int profileId, std::string_view name) const;
    /// The profiles whose own name, as `isOwnName` has it, that is.
    std::vector<int> holdersOf(std::string_view name) const;
    void markSeen(int profileId);

private:
    Database &m_db;
    const Clock &m_clock;
    std::string m_signingToken;
};

} // namespace server

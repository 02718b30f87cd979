#pragma once

#include "server/config.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace server {

class Clock;
class Database;
class EventLoop;

/// Verifies OpenID id tokens: signature, issuer, audience, expiry and a verified address.
class IdTokens
{
public:
    IdTokens(const Config &config, const Clock &clock, EventLoop &loop, Database &db);

    /// Runs `ready` once verify() can judge that token: at once, or after fetching the issuer's keys.
    void prepareFor(const std::string &idToken, std::function<void()> ready);

    /// The address that the token proves.
    std::optional<std::string> verify(const std::string &idToken) const;

    /// The built-in identity provider's token, which only a local server accepts.
    std::string issueLocal(const std::string &email) const;

private:
    using Keys = std::map<std::string, std::string>; ///< PEM, by key id.

    bool needsKeys(const std::string &idToken) const;

    const Config &m_config;
    const Clock &m_clock;
    EventLoop &m_loop;
    std::string m_localSecret;
    Keys m_keys;
    std::chrono::system_clock::time_point m_fetchedAt;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace server

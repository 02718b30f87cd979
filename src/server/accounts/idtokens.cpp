/*
 * Judges id tokens against an issuer's cached public keys, or against a local secret for tokens
 * made here. prepareFor comes first and may refresh the cache in the background; verify then works
 * only from what is cached and fetches nothing. Callers that arrive during a fetch share it
 * through m_waiting.
 */
#include "server/accounts/idtokens.h"

#include "server/accounts/issuerkeys.h"
#include "server/clock.h"
#include "server/storage/database.h"
#include "server/transport/eventloop.h"
#include "wire/record.h"

#include <jwt/jwt.hpp>

#include <utility>

using namespace std::chrono_literals;

namespace server {

namespace {

constexpr char localIssuer[] = "velqora-local";

// The defaults fail verify(): an exp of 0 is long past and the address counts as unverified. The
// audience is read by isMeantFor from the raw payload.
struct Claims {
    std::string iss;
    double exp = 0;
    std::string email;
    bool email_verified = false;
    WIRE_RECORD(iss, exp, email, email_verified)
};

/// The header (0) or the payload (1), not yet verified.
wire::Json partOf(const std::string &token, std::size_t index)
{
    const auto parts = wire::split(token, '.');
    return wire::parse(parts.size() == 3 ? fromBase64Url(std::string(parts[index])) : "").value_or(nullptr);
}

std::string keyIdOf(const std::string &token)
{
    return wire::toText(wire::member(partOf(token, 0), "kid"));
}

// An empty key fails at once, which is how local tokens are refused where m_localSecret is empty.
// jwt::decode reports a bad signature by throwing, so that becomes false here.
bool isSigned(const std::string &token, const char *algorithm, const std::string &key)
{
    // Checked here, so that the token's own header cannot choose a weaker algorithm, or none.
    if (key.empty() || wire::member(partOf(token, 0), "alg") != algorithm)
        return false;
    try {
        jwt::decode(token, jwt::params::algorithms({algorithm}), jwt::params::secret(key),
                    jwt::params::verify(true));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// With no client id configured nothing matches, so no issuer token passes and no keys are fetched.
bool isMeantFor(const wire::Json &payload, const std::string &clientId)
{
    const wire::Json &audience = wire::member(payload, "aud");
    return !clientId.empty() && std::find(audience.begin(), audience.end(), clientId) != audience.end();
}

} // namespace

IdTokens::IdTokens(const Config &config, const Clock &clock, EventLoop &loop, Database &db)
    : m_config(config), m_clock(clock), m_loop(loop), m_localSecret(config.local ? db.secret("identity") : "")
{
}

void IdTokens::prepareFor(const std::string &idToken, std::function<void()> ready)
{
    if (!needsKeys(idToken))
        return ready();
    m_waiting.push_back(std::move(ready));
    // The first waiter starts the fetch; later ones only queue up behind it.
    if (m_waiting.size() > 1)
        return;

    const auto fetched = std::make_shared<Keys>();
    m_loop.inBackground(
        [fetched, issuer = m_config.settings.oidcIssuer] { *fetched = fetchIssuerKeys(issuer); },
        [this, fetched] {
            // The time is noted even when the fetch failed, so that needsKeys holds back the next
            // attempt. A failed fetch also leaves the old keys in use.
            m_fetchedAt = m_clock.now();
            if (!fetched->empty())
                m_keys = *fetched;
            // The list is emptied before the waiters run, so one that calls prepareFor again
            // starts a new fetch instead of growing the list being walked.
            for (const auto &waiter : std::exchange(m_waiting, {}))
                waiter();
        });
}

std::optional<std::string> IdTokens::verify(const std::string &idToken) const
{
    const wire::Json payload = partOf(idToken, 1);
    const auto claims = wire::fromJson<Claims>(payload);
    if (claims.exp <= m_clock.seconds() || !claims.email_verified || claims.email.empty())
        return std::nullopt;

    const auto key = m_keys.find(keyIdOf(idToken));
    // The claimed issuer selects both algorithm and key. The test against m_keys.end() must stay
    // ahead of key->second.
    const bool genuine = claims.iss == localIssuer
                             ? isSigned(idToken, "HS256", m_localSecret)
                             : claims.iss == m_config.settings.oidcIssuer &&
                                   isMeantFor(payload, m_config.settings.webClientId) &&
                                   key != m_keys.end() && isSigned(idToken, "RS256", key->second);
    return genuine ? std::optional(claims.email) : std::nullopt;
}

std::string IdTokens::issueLocal(const std::string &email) const
{
    jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(m_localSecret)};
    token.add_claim("iss", localIssuer).add_claim("exp", m_clock.now() + 1h);
    token.add_claim("email", email).add_claim("email_verified", true);
    // In this library signature() returns the whole encoded token, not just its last part.
    return token.signature();
}

bool IdTokens::needsKeys(const std::string &idToken) const
{
    // Tokens from issueLocal carry no audience, so they never wait for a fetch.
    if (idToken.empty() || !isMeantFor(partOf(idToken, 1), m_config.settings.webClientId))
        return false;
    // Issuers change their keys, but a made-up key id must not have us ask without end.
    return m_clock.now() - m_fetchedAt > (m_keys.contains(keyIdOf(idToken)) ? 1h : 10s);
}

} // namespace server

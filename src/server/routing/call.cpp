/*
 * Reads and checks the values that a route needs from the record, the parameters and the headers,
 * and builds the JSON replies. A failed check throws Refusal through `require`, which ends the
 * handler and undoes its transaction. Handlers therefore need no error paths of their own.
 */
#include "server/routing/call.h"

#include "server/accounts/idtokens.h"
#include "wire/crypto.h"
#include "wire/signing.h"

namespace server {

namespace {

int requireNumber(std::string_view text)
{
    const auto number = wire::parseInt(text);
    require(number.has_value());
    return *number;
}

} // namespace

wire::Json success(const wire::Json &reply)
{
    wire::Json json{{"errorCode", wire::code::noError}};
    json.update(reply);
    return json;
}

// The code is set after the members of `reply` are merged, so it replaces the "noerror" from
// success().
wire::Json increased(bool whole, const wire::Json &reply)
{
    wire::Json json = success(reply);
    if (!whole)
        json["errorCode"] = wire::code::enoughExist;
    return json;
}

int Call::number(std::string_view key) const
{
    return requireNumber(wire::toText(wire::member(record, key)));
}

int Call::number(std::string_view key, int min, int max) const
{
    const int value = number(key);
    require(value >= min && value <= max);
    return value;
}

std::string Call::text(std::string_view key, std::size_t maxCharacters) const
{
    std::string value = wire::toText(wire::member(record, key));
    // The limit counts characters, not bytes. A NUL is refused even within the limit.
    require(wire::characterCount(value) <= maxCharacters && value.find('\0') == std::string::npos);
    return value;
}

std::string Call::parameter(std::string_view name) const
{
    const auto found = parameters.find(name);
    // A missing parameter reads as empty text, which numberParameter then hands to the number
    // parser.
    return found == parameters.end() ? std::string() : found->second;
}

int Call::numberParameter(std::string_view name) const
{
    return requireNumber(parameter(name));
}

int Call::numberHeader(std::string_view lowerCaseName) const
{
    return requireNumber(request.header(lowerCaseName));
}

void Call::requireSignature(std::string_view message, std::string_view signature) const
{
    // The key is the signing token followed by the configured suffix, so a change to either one
    // changes every expected signature.
    const std::string expected =
        wire::signatureOf(message, accounts.signingToken() + config.settings.signingSuffix);
    require(wire::secretsEqual(signature, expected), wire::code::signatureNotValid);
}

std::string Call::provedEmail() const
{
    const auto email = idTokens.verify(request.header("idtoken"));
    require(email.has_value(), wire::code::tokenNotValid);
    return *email;
}

} // namespace server

/*
 * Provides the checks that a hub's methods make on a call, the encoding of calls to clients, and
 * the lookup of methods by name. A failed check refuses the call through require, so a method
 * should make its checks before it changes any state.
 */
#include "server/hubs/hub.h"

#include "server/accounts/accounts.h"
#include "server/blocks/blocks.h"
#include "wire/hub/protocol.h"

namespace server {

const wire::Json &Invocation::argument(std::size_t index) const
{
    return wire::hub::argument(arguments, index);
}

const std::string &Invocation::text(std::size_t index, std::size_t maxSize) const
{
    // The pointer is null for a value that is not a text, so a wrong type is refused like an
    // excessive size.
    const auto *value = argument(index).get_ptr<const std::string *>();
    require(value && value->size() <= maxSize);
    return *value;
}

void Invocation::requireVoice() const
{
    require(maySpeak(*this, caller), "blocked");
}

void Invocation::requireOwnIdentity(int profileId, const std::string &name) const
{
    require(profileId == caller.id && accounts.isOwnName(caller.id, wire::trimmed(name)),
            wire::code::tokenNotValid);
}

Frame callOf(std::string target, wire::Json arguments)
{
    return std::make_shared<const std::string>(
        wire::hub::encodeCall(std::move(target), std::move(arguments)));
}

const Hub::Method *Hub::method(std::string_view name) const
{
    // Names are stored in lower case by add, so the lookup must lower them too.
    const auto found = m_methods.find(wire::asciiLower(name));
    return found == m_methods.end() ? nullptr : &found->second;
}

} // namespace server

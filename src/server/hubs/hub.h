#pragma once

#include "server/hubs/outbox.h"
#include "server/routing/call.h"

#include <stdexcept>

namespace server {

class Peer;
struct Invocation;

/// Takes each item of a stream from the client, as the only argument of a call. A refusal ends the stream.
using StreamHandler = std::function<void(const Invocation &)>;

/// One call of a hub's method. As in a route, `require` refuses it.
struct Invocation : Context {
    Peer &peer;
    Caller caller; ///< As the account is now, not as it was when it connected.
    const wire::Json &arguments;
    mutable StreamHandler onStreamItem; ///< Set by a method that takes a stream.

    const wire::Json &argument(std::size_t index) const;
    /// Refuses the call unless it is a text of at most that many bytes.
    const std::string &text(std::size_t index, std::size_t maxSize) const;

    /// Refuses a blocked or banned caller.
    void requireVoice() const;
    /// Refuses an id that is not the caller's, and a name that the game would not draw as the caller's own.
    void requireOwnIdentity(int profileId, const std::string &name) const;
};

/// A call to clients.
Frame callOf(std::string target, wire::Json arguments);

/// The methods at one address. A connection's calls run in order, and each to its end.
class Hub
{
public:
    /// Yields the result, or null.
    using Method = std::function<wire::Json(const Invocation &)>;

    virtual ~Hub() = default;

    /// Nothing unless the address is this hub's; else the player's id that it claims, which may be empty.
    virtual std::optional<std::string> claimIn(const std::string &path, const Parameters &query) const = 0;

    virtual void connected(Peer &) {}
    virtual void disconnected(Peer &peer) = 0;

    /// Null when there is none. Case does not matter.
    const Method *method(std::string_view name) const;

protected:
    template <typename Derived, typename Result>
    void add(std::string_view name, Result (Derived::*function)(const Invocation &))
    {
        const auto [entry, added] = m_methods.try_emplace(wire::asciiLower(name));
        // A second method under one name, in any case, would take the first one's place.
        if (!added)
            throw std::logic_error("Two hub methods are named " + std::string(name));
        entry->second = [self = static_cast<Derived *>(this), function](const Invocation &call) {
            if constexpr (std::is_void_v<Result>)
                return (self->*function)(call), wire::Json();
            else
                return wire::Json((self->*function)(call));
        };
    }

private:
    std::map<std::string, Method> m_methods;
};

} // namespace server

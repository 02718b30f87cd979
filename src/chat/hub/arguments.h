#pragma once

#include "platform/json.h"
#include "wire/hub/protocol.h"

namespace chat {

/// The arguments of a call to a hub.
template <typename... Values>
wire::Json argumentsOf(const Values &...values)
{
    return wire::Json::array({wire::toJson(values)...});
}

/// One argument of a call from a hub.
template <typename T>
T argumentAt(const wire::Json &arguments, std::size_t index)
{
    return wire::fromJson<T>(wire::hub::argument(arguments, index));
}

} // namespace chat

#pragma once

#include "platform/async/scope.h"

#include <QString>

namespace core {

struct Services;

/// Reports a player to the administrators behind the busy overlay, and tells the player how it went.
/// A run allows five reports, unless `unlimited`. The request is awaited in `scope`.
platform::Task<> reportUser(Services &services, platform::Scope &scope, int reportedId, QString description,
                            bool unlimited);

} // namespace core

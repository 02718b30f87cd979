#pragma once

#include "platform/async/scope.h"

namespace platform {
class Random;
}

namespace core {

/// The reminder to come back, due three days after the start and every three days from then on.
class BaseNotification
{
public:
    BaseNotification(platform::Scheduler &scheduler, platform::Random &random)
        : m_random(random), m_scope(scheduler)
    {
    }

    /// Replaces the reminder that is waiting.
    platform::Task<> SetNotif();

private:
    platform::Random &m_random;
    platform::Scope m_scope;
};

} // namespace core

#pragma once

#include "platform/async/scope.h"

#include <QStringList>

namespace core {

class APIManager;

/// Who the administrators are, for their badge. The server checks the role itself.
class Admins
{
public:
    Admins(APIManager &api, platform::Scheduler &scheduler) : m_api(api), m_reading(scheduler) {}

    /// Reads the list. False when that failed, which leaves the list as it was.
    platform::Task<bool> CheckAdmin();

    bool contains(int profileId) const;

private:
    APIManager &m_api;
    QStringList m_ids;
    platform::Scope m_reading;
};

} // namespace core

/*
 * Fetches the administrators' ids from the global profile's extra info and answers membership from
 * that kept list, which is empty until CheckAdmin first succeeds.
 */
#include "core/account/admins.h"

#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"

namespace core {

namespace {

struct AdminEntry {
    QString users;
    WIRE_RECORD(users)
};

} // namespace

platform::Task<bool> Admins::CheckAdmin()
{
    const Reply reply = co_await m_reading(m_api.Post(readExtraInfo(globalProfileId, "admin").attempts(3)));
    const auto entry = entryOf<AdminEntry>(reply);
    // Replaces the whole list: "12&7" becomes "12" and "7". The ids stay text, and contains parses
    // them on each call.
    if (entry)
        m_ids = entry->users.split('&');
    co_return entry.has_value();
}

bool Admins::contains(int profileId) const
{
    return std::ranges::any_of(
        m_ids, [&](const QString &id) { return wire::parseInt(id.toStdString()) == profileId; });
}

} // namespace core

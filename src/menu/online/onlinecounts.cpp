/*
 * Asks the chat hub for the users of each public room, one room after another, and keeps the
 * numbers for the menu.
 */
#include "menu/online/onlinecounts.h"

#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "core/services.h"
#include "wire/capped.h"
#include "wire/hub/roomnames.h"

namespace menu {

QStringList OnlineCounts::roomNames()
{
    return QStringList(wire::publicRooms.begin(), wire::publicRooms.end());
}

OnlineCounts::OnlineCounts(core::Services &services) : m_services(services), m_counting(services.scheduler) {}

int OnlineCounts::total_count_online() const
{
    return wire::capped(std::accumulate(m_counts.begin(), m_counts.end(), 0LL));
}

platform::Task<> OnlineCounts::getOnlineRooms()
{
    m_counting.cancel();
    const QStringList names = roomNames();
    for (int room = 0; room < roomCount; ++room) {
        const auto users = co_await m_counting(m_services.ports.chatHub->GetAllonlineClient(names[room]));
        if (!users)
            co_return;
        // Stored and announced room by room, so the total can mix new numbers with those of the
        // last recount until the loop ends.
        m_counts[room] = int(users->size());
        emit changed();
    }
}

} // namespace menu

#include "menu/online/onlinecounts.h"

#include "core/ports/chathub.h"
#include "core/ports/ports.h"
#include "core/services.h"

namespace menu {

QStringList OnlineCounts::roomNames()
{
    QStringList names;
    for (int number = 1; number <= roomCount; ++number)
        names << "public_room" + QString::number(number);
    return names;
}

OnlineCounts::OnlineCounts(core::Services &services) : m_services(services), m_counting(services.scheduler) {}

int OnlineCounts::total_count_online() const
{
    return std::accumulate(m_counts.begin(), m_counts.end(), 0);
}

platform::Task<> OnlineCounts::getOnlineRooms()
{
    m_counting.cancel();
    const QStringList names = roomNames();
    for (int room = 0; room < roomCount; ++room) {
        const auto users = co_await m_counting(m_services.ports.chatHub->GetAllonlineClient(names[room]));
        if (!users)
            co_return;
        m_counts[room] = int(users->size());
        emit changed();
    }
}

} // namespace menu

#pragma once

#include "platform/async/scope.h"
#include "platform/provided.h"

namespace core {
struct Services;
}

namespace menu {

/// How many players are in each public room.
class OnlineCounts : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QList<int> listOnline READ listOnline NOTIFY changed)
    Q_PROPERTY(int total READ total_count_online NOTIFY changed)

public:
    static constexpr int roomCount = 8;

    /// "public_room1" to "public_room8".
    static QStringList roomNames();

    explicit OnlineCounts(core::Services &services);

    /// In the order of roomNames().
    const QList<int> &listOnline() const { return m_counts; }
    int total_count_online() const;

    /// Takes over from a recount under way. Stops at the first room for which there is no answer.
    platform::Task<> getOnlineRooms();

signals:
    void changed();

private:
    core::Services &m_services;
    QList<int> m_counts = QList<int>(roomCount, 0);
    platform::Scope m_counting;
};

} // namespace menu

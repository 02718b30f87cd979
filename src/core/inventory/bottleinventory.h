#pragma once

#include "platform/async/scope.h"

#include <QObject>

#include <array>

namespace core {

struct Services;

/// A number for each collectible bottle.
class BottleCounts
{
public:
    static constexpr int firstId = 8;
    static constexpr int lastId = 17;
    static constexpr int kinds = lastId - firstId + 1;

    int &operator[](int id) { return m_counts.at(id - firstId); }
    int operator[](int id) const { return m_counts.at(id - firstId); }

private:
    std::array<int, kinds> m_counts{};
};

/// The player's bottles, which the tournament wins and sells and the clan pet eats.
///
/// The server's entry is replaced whole, so the scene has one of these, and its operations run in turn.
class BottleInventory : public QObject
{
    Q_OBJECT

public:
    explicit BottleInventory(Services &services);

    /// As the server last confirmed them.
    const BottleCounts &counts() const { return count_bottles; }

    // Each yields whether it succeeded.
    platform::Task<bool> Getinventory() { return enqueue(std::nullopt); }
    platform::Task<bool> add(const BottleCounts &bottles) { return enqueue(bottles); }
    /// Takes none unless there are that many.
    platform::Task<bool> take(int id, int count);

signals:
    void changed();

private:
    platform::Task<bool> enqueue(std::optional<BottleCounts> difference);
    platform::Task<bool> runAfter(std::optional<platform::Task<bool>> previous,
                                  std::optional<BottleCounts> difference);
    platform::Task<bool> read();
    platform::Task<bool> apply(BottleCounts difference);
    platform::Task<bool> Setinventory(BottleCounts counts);

    Services &m_services;
    BottleCounts count_bottles;
    bool m_isCurrent = false;
    std::optional<platform::Task<bool>> m_last;
    platform::Scope m_scope;
};

} // namespace core

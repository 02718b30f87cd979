#pragma once

#include "core/state/savesystem.h"
#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace economy {

/// Reports plus to the server, which holds the balance. An increase stays in the save file until the server
/// has answered, and its GUID makes it count once however often it is sent.
class PlusOutbox
{
public:
    explicit PlusOutbox(core::Services &services);

    /// Raises the balance shown by what of `amount` fits, writes the save file, and returns that.
    int IncreasePluse(int amount);

    /// Sends what an earlier run could not.
    platform::Task<> sendLeftovers();

    /// Takes the server's balance, which changes behind the game's back when an order is refused, unless an
    /// increase is on its way and the server may not have counted it yet.
    platform::Task<> readBalance();

private:
    platform::Task<> send(core::PlusIncrease increase);

    core::Services &m_services;
    QList<core::PlusIncrease> &m_unsent;
    int m_increases = 0;
    platform::Scope m_life;
};

} // namespace economy

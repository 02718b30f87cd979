/*
 * Parks coroutines that wait for a task, and resumes or destroys each at most once. The settled
 * task and cancel() share a slot with the handle and empty it before acting, so the later one
 * finds null.
 */
#include "platform/async/scope.h"

#include <utility>

namespace platform {

using Status = detail::Completion::Status;

Task<> Scope::after(Duration duration, std::function<void()> action)
{
    co_await delay(duration);
    action();
}

void Scope::cancel()
{
    for (const auto &slot : std::exchange(m_parked, {})) {
        if (const auto waiter = std::exchange(*slot, nullptr))
            waiter.destroy();
    }
}

void Scope::park(std::coroutine_handle<> waiter, detail::Completion &completion)
{
    // A settled completion calls no new listener, so a waiter parked on a dropped one would stay
    // for good.
    if (completion.status() == Status::Dropped)
        return waiter.destroy();

    // Whichever comes first, the result or the cancellation, takes the waiter out of its slot.
    std::erase_if(m_parked, [](const auto &slot) { return !*slot; });
    const auto slot = m_parked.emplace_back(std::make_shared<std::coroutine_handle<>>(waiter));
    completion.whenSettled([slot](Status status) {
        if (const auto parked = std::exchange(*slot, nullptr))
            status == Status::Done ? parked.resume() : parked.destroy();
    });
}

} // namespace platform

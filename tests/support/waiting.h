#pragma once

#include "platform/async/scope.h"

#include <QString>

namespace test {

/// Runs the event loop until the condition holds. Throws, which fails the test, if that takes too long.
void pumpUntil(const std::function<bool()> &condition, const QString &what = "the condition");

/// The result of a task that needs the event loop but no game time.
template <typename T>
T resultOf(const platform::Task<T> &task)
{
    platform::Scheduler scheduler;
    platform::Scope scope(scheduler);
    std::optional<T> result;
    const auto collect = [&]() -> platform::Task<> { result = co_await scope(task); };
    collect();
    pumpUntil([&] { return result.has_value(); }, "a task");
    return *result;
}

} // namespace test

#pragma once

#include "platform/async/scheduler.h"

namespace platform {

/// The lifetime in which coroutines wait: `const Reply reply = co_await m_visit(api.Get(request));`
///
/// When the scope is cancelled or destroyed, each coroutine waiting in it is dropped: its locals are
/// destroyed and it never resumes, and neither does a coroutine that waits for it.
class Scope
{
public:
    template <typename T>
    class Awaiter
    {
    public:
        Awaiter(Scope &scope, std::shared_ptr<detail::Result<T>> result)
            : m_scope(scope), m_result(std::move(result))
        {
        }

        bool await_ready() const { return m_result->status() == detail::Completion::Status::Done; }
        void await_suspend(std::coroutine_handle<> waiter) { m_scope.park(waiter, *m_result); }
        T await_resume() const { return static_cast<T>(*m_result->value); }

    private:
        Scope &m_scope;
        std::shared_ptr<detail::Result<T>> m_result;
    };

    explicit Scope(Scheduler &scheduler) : m_scheduler(scheduler) {}
    Scope(const Scope &) = delete;
    ~Scope() { cancel(); }

    template <typename T>
    [[nodiscard]] Awaiter<T> operator()(const Task<T> &task)
    {
        return Awaiter<T>(*this, task.m_result);
    }

    [[nodiscard]] Awaiter<void> delay(Duration duration) { return (*this)(m_scheduler.delay(duration)); }

    Task<> after(Duration duration, std::function<void()> action);

    /// Drops what waits now. The scope can be used again, also by the coroutine that calls this.
    void cancel();

private:
    void park(std::coroutine_handle<> waiter, detail::Completion &completion);

    Scheduler &m_scheduler;
    std::vector<std::shared_ptr<std::coroutine_handle<>>> m_parked;
};

} // namespace platform

#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

namespace detail {

class Completion
{
public:
    enum class Status { Pending, Done, Dropped };

    Status status() const { return m_status; }
    void settle(Status status);
    void whenSettled(std::function<void(Status)> listener) { m_listeners.push_back(std::move(listener)); }

private:
    Status m_status = Status::Pending;
    std::vector<std::function<void(Status)>> m_listeners;
};

template <typename T>
using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct Result : Completion {
    std::optional<Value<T>> value;
};

/// The writing end of a task. When it goes, whoever waits is resumed with the value, or dropped.
template <typename T>
struct Producer {
    Producer() = default;
    Producer(const Producer &) = delete;
    ~Producer() { result->settle(result->value ? Completion::Status::Done : Completion::Status::Dropped); }

    std::shared_ptr<Result<T>> result = std::make_shared<Result<T>>();
};

template <typename T>
struct Returns : Producer<T> {
    void return_value(T value) { this->result->value.emplace(std::move(value)); }
};

template <>
struct Returns<void> : Producer<void> {
    void return_void() { result->value.emplace(); }
};

void logEscapedException();

} // namespace detail

/// Work that has begun and yields a T later. Ignoring a task lets it run on.
/// A task can be awaited only through a Scope, so that no coroutine resumes into an owner that is gone.
template <typename T = void>
class Task
{
public:
    struct promise_type : detail::Returns<T> {
        Task get_return_object() { return Task(this->result); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { detail::logEscapedException(); }
    };

    explicit Task(std::shared_ptr<detail::Result<T>> result) : m_result(std::move(result)) {}

    bool isPending() const { return m_result->status() == detail::Completion::Status::Pending; }

private:
    friend class Scope;
    std::shared_ptr<detail::Result<T>> m_result;
};

/// Turns a callback into a Task. If the last copy goes unresolved, whoever waits is dropped.
template <typename T = void>
class Promise
{
public:
    Task<T> task() const { return Task<T>(m_producer->result); }

    /// Resumes whoever waits, before it returns. Only the first call counts.
    void resolve(detail::Value<T> value = {}) const
    {
        const auto result = m_producer->result;
        if (result->value)
            return;
        result->value.emplace(std::move(value));
        result->settle(detail::Completion::Status::Done);
    }

private:
    std::shared_ptr<detail::Producer<T>> m_producer = std::make_shared<detail::Producer<T>>();
};

} // namespace platform

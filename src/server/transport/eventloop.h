#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace server {

/// The server's one thread, on which all of its logic runs, and a few threads that only move the bytes of its
/// connections. It keeps Asio out of every file but the transport's.
class EventLoop
{
public:
    using Action = std::function<void()>;
    using Timer = std::shared_ptr<void>; ///< Dropping it cancels the action.

    EventLoop();
    ~EventLoop();

    void run();
    void stopOnTermination();

    // These two may be called from any thread.
    void stop();
    void post(Action action);

    [[nodiscard]] Timer after(std::chrono::milliseconds delay, Action action);

    /// Runs `work`, which may block, on another thread, and then `done` on this one.
    void inBackground(Action work, Action done);

    boost::asio::io_context &context();

    /// Where the next connection is to live, in turn. Each of these runs on one thread of its own.
    boost::asio::io_context &connectionContext();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server

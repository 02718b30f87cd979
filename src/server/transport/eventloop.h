#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace server {

/// The server's one thread. It keeps Asio out of every file but the transport's.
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

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server

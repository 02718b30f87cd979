#include "server/transport/eventloop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <spdlog/spdlog.h>

namespace asio = boost::asio;

namespace server {

struct EventLoop::Parts {
    asio::io_context context{1};
    asio::signal_set termination{context};
    asio::thread_pool background{2};
};

EventLoop::EventLoop() : m_parts(std::make_unique<Parts>()) {}

EventLoop::~EventLoop() = default;

void EventLoop::run()
{
    while (!context().stopped()) {
        try {
            context().run();
        } catch (const std::exception &error) {
            spdlog::error("A handler failed: {}", error.what());
        }
    }
}

void EventLoop::stopOnTermination()
{
    m_parts->termination.add(SIGTERM);
    m_parts->termination.add(SIGINT);
    m_parts->termination.async_wait([this](auto, int) { stop(); });
}

void EventLoop::stop()
{
    context().stop();
}

void EventLoop::post(Action action)
{
    asio::post(context(), std::move(action));
}

EventLoop::Timer EventLoop::after(std::chrono::milliseconds delay, Action action)
{
    const auto timer = std::make_shared<asio::steady_timer>(context(), delay);
    timer->async_wait([alive = std::weak_ptr(timer), action = std::move(action)](auto error) {
        if (!error && !alive.expired())
            action();
    });
    return timer;
}

void EventLoop::inBackground(Action work, Action done)
{
    asio::post(m_parts->background, [this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        post(std::move(done));
    });
}

asio::io_context &EventLoop::context()
{
    return m_parts->context;
}

} // namespace server

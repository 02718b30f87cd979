#include "server/transport/eventloop.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <thread>

namespace asio = boost::asio;

namespace server {

namespace {

/// Writing to thousands of sockets is most of a busy hub's work, and it is spread over these.
const unsigned connectionThreadCount = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);

/// Runs until the context is stopped, whatever its handlers throw.
void runToTheEnd(asio::io_context &context)
{
    while (!context.stopped()) {
        try {
            context.run();
        } catch (const std::exception &error) {
            spdlog::error("A handler failed: {}", error.what());
        }
    }
}

} // namespace

struct EventLoop::Parts {
    // Declared first, so that they outlive the sockets that the server's own handlers may still hold.
    std::deque<asio::io_context> connections;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepConnectionsRunning;
    asio::io_context context{1};
    asio::signal_set termination{context};
    asio::thread_pool background{2};
    std::vector<std::thread> connectionThreads;
    std::size_t nextConnection = 0;
};

EventLoop::EventLoop() : m_parts(std::make_unique<Parts>())
{
    for (unsigned i = 0; i < connectionThreadCount; ++i) {
        asio::io_context &connections = m_parts->connections.emplace_back(1);
        m_parts->keepConnectionsRunning.push_back(asio::make_work_guard(connections));
        m_parts->connectionThreads.emplace_back([&connections] { runToTheEnd(connections); });
    }
}

EventLoop::~EventLoop()
{
    stop();
    for (std::thread &thread : m_parts->connectionThreads)
        thread.join();
}

void EventLoop::run()
{
    runToTheEnd(context());
}

void EventLoop::stopOnTermination()
{
    m_parts->termination.add(SIGTERM);
    m_parts->termination.add(SIGINT);
    m_parts->termination.async_wait([this](auto, int) { stop(); });
}

void EventLoop::stop()
{
    // The connections too, so that nothing runs on while the server is taken apart.
    for (asio::io_context &connections : m_parts->connections)
        connections.stop();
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

asio::io_context &EventLoop::connectionContext()
{
    return m_parts->connections[m_parts->nextConnection++ % m_parts->connections.size()];
}

} // namespace server

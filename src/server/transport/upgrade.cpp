/*
 * Completes the WebSocket handshake on an HTTP connection's stream and wraps the stream in a
 * WebSocket that two threads share. Calls from the server's thread are posted to the connection's
 * thread, which does the reading, writing and closing and posts its results back as callbacks.
 * Pending operations hold a shared_ptr to the object, so it lives until the last of them ends,
 * even when nobody else holds it.
 */
#include "server/transport/upgrade.h"

#include "server/transport/eventloop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <utility>

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;

namespace server {

namespace {

// 1 MiB; a longer message fails the read and so ends the connection.
constexpr std::size_t maxMessageSize = 1 << 20;
// Also limits the closing handshake and the writing of the last words.
constexpr auto handshakeTimeout = 10s;

/// Its stream is used on the connection's own thread only and its callbacks are called on the server's only,
/// so that the server's thread is spared the system calls of reading and writing.
template <typename Stream>
class BeastWebSocket : public WebSocket, public std::enable_shared_from_this<BeastWebSocket<Stream>>
{
public:
    // m_own is declared before m_socket and so is initialised first, while `stream` has not been
    // moved from yet.
    BeastWebSocket(EventLoop &loop, Stream stream)
        : m_home(loop.context().get_executor()), m_own(stream.get_executor()), m_socket(std::move(stream))
    {
        // The HTTP deadline is still set on the stream and would cut off a quiet WebSocket; the
        // timeouts set next take its place.
        beast::get_lowest_layer(m_socket).expires_never();
        m_socket.set_option(beast::websocket::stream_base::timeout{
            handshakeTimeout, beast::websocket::stream_base::none(), false});
        m_socket.read_message_max(maxMessageSize);
        m_socket.auto_fragment(false);
    }

    // If the handshake fails, `opened` is not called and the object goes with the handler.
    void accept(const UpgradeRequest &request, WebSocketHandler opened)
    {
        m_socket.async_accept(request, [self = this->shared_from_this(), opened](beast::error_code error) {
            if (!error)
                self->atHome([opened](BeastWebSocket &self) { opened(self.shared_from_this()); });
        });
    }

    void listen(std::function<void(std::string_view)> received, std::function<void()> ended) override
    {
        // Stored before the first read is posted, so that a message or an end always finds its
        // callback.
        m_received = std::move(received);
        m_ended = std::move(ended);
        onOwnThread([](BeastWebSocket &self) { self.read(); });
    }

    void write(std::string text, std::function<void()> written) override
    {
        m_written = std::move(written);
        onOwnThread([text = std::move(text)](BeastWebSocket &self) mutable {
            self.send(std::move(text), &BeastWebSocket::tellWritten);
        });
    }

    void close(std::string lastWords) override
    {
        onOwnThread([lastWords = std::move(lastWords)](BeastWebSocket &self) mutable {
            self.end(std::move(lastWords));
        });
    }

private:
    template <typename Work>
    void onOwnThread(Work work)
    {
        asio::post(m_own,
                   [self = this->shared_from_this(), work = std::move(work)]() mutable { work(*self); });
    }

    template <typename Work>
    void atHome(Work work)
    {
        asio::post(m_home,
                   [self = this->shared_from_this(), work = std::move(work)]() mutable { work(*self); });
    }

    // From here on, all runs on the connection's thread.

    void read()
    {
        // An error, a normal close included, starts no further read, so m_ended runs once.
        m_socket.async_read(
            m_incoming, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                error ? self->atHome([](BeastWebSocket &self) { self.m_ended(); }) : self->deliver();
            });
    }

    void deliver()
    {
        // Given away at once, so that thousands of idle connections hold no buffers.
        atHome([message = std::exchange(m_incoming, {})](BeastWebSocket &self) {
            self.m_received({static_cast<const char *>(message.data().data()), message.size()});
        });
        // Does not wait for m_received to run; the posts keep the messages in order.
        read();
    }

    /// `next` runs once the text is written, and not at all if that fails.
    void send(std::string text, void (BeastWebSocket::*next)())
    {
        // async_write does not copy, so the text has to live in a member until the handler runs.
        m_outgoing = std::move(text);
        m_isWriting = true;
        m_socket.async_write(asio::buffer(m_outgoing),
                             [self = this->shared_from_this(), next](beast::error_code error, std::size_t) {
                                 std::string().swap(self->m_outgoing);
                                 // Cleared before `next`, as endNow would otherwise find a write
                                 // under way and abort.
                                 self->m_isWriting = false;
                                 error ? self->abort() : ((*self).*next)();
                             });
    }

    void tellWritten()
    {
        // Emptied before the call, because the callback may start the next write, which sets
        // m_written again.
        atHome([](BeastWebSocket &self) { std::exchange(self.m_written, {})(); });
    }

    // Runs twice when there are last words: it sends them, then endNow calls it with none and it
    // starts the closing handshake. Beast allows one write at a time, so during a write it drops
    // the connection instead.
    void end(std::string lastWords)
    {
        if (m_isWriting || !m_socket.is_open())
            return abort();
        if (lastWords.empty())
            return m_socket.async_close({}, [self = this->shared_from_this()](beast::error_code) {});
        beast::get_lowest_layer(m_socket).expires_after(handshakeTimeout);
        send(std::move(lastWords), &BeastWebSocket::endNow);
    }

    void endNow() { end({}); }

    // A pending read then fails, and that is how the server's thread learns of the end.
    void abort() { beast::get_lowest_layer(m_socket).close(); }

    const asio::io_context::executor_type m_home;
    const asio::any_io_executor m_own; ///< Kept apart, so that the server's thread does not touch the stream.

    // The connection's thread's.
    beast::websocket::stream<Stream, false> m_socket;
    beast::flat_buffer m_incoming;
    std::string m_outgoing;
    bool m_isWriting = false;

    // The server's thread's.
    std::function<void(std::string_view)> m_received;
    std::function<void()> m_ended;
    std::function<void()> m_written; ///< Set while a write is under way.
};

} // namespace

void upgrade(EventLoop &loop, beast::tcp_stream stream, const UpgradeRequest &request,
             WebSocketHandler opened)
{
    // shared_from_this needs the object to be in a shared_ptr already; accept's handler then keeps
    // it alive.
    std::make_shared<BeastWebSocket<decltype(stream)>>(loop, std::move(stream))
        ->accept(request, std::move(opened));
}

void upgrade(EventLoop &loop, beast::ssl_stream<beast::tcp_stream> stream, const UpgradeRequest &request,
             WebSocketHandler opened)
{
    std::make_shared<BeastWebSocket<decltype(stream)>>(loop, std::move(stream))
        ->accept(request, std::move(opened));
}

} // namespace server

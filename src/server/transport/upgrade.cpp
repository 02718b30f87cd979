#include "server/transport/upgrade.h"

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <utility>

namespace beast = boost::beast;
using namespace std::chrono_literals;

namespace server {

namespace {

constexpr std::size_t maxMessageSize = 1 << 20;
constexpr auto handshakeTimeout = 10s;

template <typename Stream>
class BeastWebSocket : public WebSocket, public std::enable_shared_from_this<BeastWebSocket<Stream>>
{
public:
    explicit BeastWebSocket(Stream stream) : m_socket(std::move(stream))
    {
        beast::get_lowest_layer(m_socket).expires_never();
        m_socket.set_option(beast::websocket::stream_base::timeout{
            handshakeTimeout, beast::websocket::stream_base::none(), false});
        m_socket.read_message_max(maxMessageSize);
        m_socket.auto_fragment(false);
    }

    void accept(const UpgradeRequest &request, WebSocketHandler opened)
    {
        m_socket.async_accept(request, [self = this->shared_from_this(), opened](beast::error_code error) {
            if (!error)
                opened(self);
        });
    }

    void listen(std::function<void(std::string_view)> received, std::function<void()> ended) override
    {
        m_received = std::move(received);
        m_ended = std::move(ended);
        read();
    }

    void write(std::string text, std::function<void()> written) override
    {
        m_outgoing = std::move(text);
        m_written = std::move(written);
        m_socket.async_write(boost::asio::buffer(m_outgoing),
                             [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                 std::string().swap(self->m_outgoing);
                                 const auto written = std::exchange(self->m_written, {});
                                 error ? self->abort() : written();
                             });
    }

    void close(std::string lastWords) override
    {
        if (m_written || !m_socket.is_open())
            return abort();
        if (lastWords.empty())
            return m_socket.async_close({}, [self = this->shared_from_this()](beast::error_code) {});
        beast::get_lowest_layer(m_socket).expires_after(handshakeTimeout);
        write(std::move(lastWords), [this] { close({}); });
    }

private:
    void read()
    {
        m_socket.async_read(m_incoming,
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                error ? self->m_ended() : self->deliver();
                            });
    }

    void deliver()
    {
        // Given back at once, so that thousands of idle connections hold no buffers.
        const beast::flat_buffer message = std::exchange(m_incoming, {});
        read();
        m_received({static_cast<const char *>(message.data().data()), message.size()});
    }

    void abort() { beast::get_lowest_layer(m_socket).close(); }

    beast::websocket::stream<Stream, false> m_socket;
    beast::flat_buffer m_incoming;
    std::string m_outgoing;
    std::function<void(std::string_view)> m_received;
    std::function<void()> m_ended;
    std::function<void()> m_written; ///< Set while a write is under way.
};

} // namespace

void upgrade(beast::tcp_stream stream, const UpgradeRequest &request, WebSocketHandler opened)
{
    std::make_shared<BeastWebSocket<decltype(stream)>>(std::move(stream))->accept(request, std::move(opened));
}

void upgrade(beast::ssl_stream<beast::tcp_stream> stream, const UpgradeRequest &request,
             WebSocketHandler opened)
{
    std::make_shared<BeastWebSocket<decltype(stream)>>(std::move(stream))->accept(request, std::move(opened));
}

} // namespace server

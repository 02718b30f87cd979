/*
 * Serves HTTP/1.1, plain or over TLS, and leaves the meaning of requests to a handler. The
 * server's thread accepts sockets and gives each to a connection thread, where a coroutine reads
 * requests, writes responses and repeats while the connection is kept alive. The handler runs on
 * the server's thread: answer posts the request there, and the responder posts the response back.
 * A response that carries onWebSocket ends the loop and gives the stream away to upgrade.
 */
#include "server/transport/listener.h"

#include "server/config.h"
#include "server/transport/eventloop.h"
#include "server/transport/upgrade.h"
#include "wire/machine.h"
#include "wire/text.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <spdlog/spdlog.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

namespace server {

namespace {

// 2 MiB; a longer body is answered with 413.
constexpr std::size_t maxBodySize = 2 << 20;
// Limits both the wait for a whole request, including the pause before it, and the handler's time
// to answer.
constexpr auto idleTimeout = 120s;
// Limits the TLS handshake as well as each response.
constexpr auto writeTimeout = 30s;

// Shared by the accepting coroutine and the connections, which keep it alive. Without `tls` they
// speak plain HTTP.
struct Site {
    EventLoop &loop;
    HttpHandler handler;
    std::optional<asio::ssl::context> tls;
};

// Takes the body out of `message` but leaves its headers, which serve still needs for an upgrade.
HttpRequest toRequest(http::request<http::string_body> &message)
{
    HttpRequest request{message.method_string(),
                        message.target(),
                        {},
                        std::move(message.body()),
                        beast::websocket::is_upgrade(message)};
    // A repeated header keeps its last value.
    for (const auto &field : message)
        request.headers[wire::asciiLower(field.name_string())] = field.value();
    return request;
}

/// The request is handled on the server's thread, and the answer comes back to the connection's.
awaitable<HttpResponse> answer(const Site &site, HttpRequest request)
{
    // Read and written on the connection's thread only, so it needs no lock. The responder shares
    // it, so an answer that comes after the timeout still has somewhere to go and is ignored.
    struct Pending {
        asio::steady_timer wakeUp;
        std::optional<HttpResponse> response;
    };
    const auto executor = co_await asio::this_coro::executor;
    const auto pending = std::make_shared<Pending>(asio::steady_timer(executor, idleTimeout), std::nullopt);
    const Responder respond = [pending, executor](HttpResponse response) {
        asio::post(executor, [pending, response = std::move(response)]() mutable {
            pending->response = std::move(response);
            pending->wakeUp.cancel();
        });
    };
    site.loop.post([&site, request = std::move(request), respond]() mutable {
        site.handler(std::move(request), respond);
    });
    // The answer's post cannot run before this wait has begun, as both belong to the same thread,
    // so its cancel is not missed. as_tuple makes the cancelled wait return instead of throwing.
    co_await pending->wakeUp.async_wait(asio::as_tuple(use_awaitable));
    co_return std::move(pending->response).value_or(HttpResponse{.status = 504});
}

template <typename Stream>
awaitable<void> serve(Stream &stream, const Site &site)
{
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(maxBodySize);
        beast::get_lowest_layer(stream).expires_after(idleTimeout);
        const auto [error, size] =
            co_await http::async_read(stream, buffer, parser, asio::as_tuple(use_awaitable));
        // The peer closed or stayed idle between requests, so there is nothing to answer.
        if (error && !parser.got_some())
            co_return;

        // After a failed read the place in the stream is unknown, so the error is answered and the
        // connection ends.
        keepAlive = !error && parser.keep_alive();
        const bool headOnly = !error && parser.get().method() == http::verb::head;
        HttpResponse response{.status = error == http::error::body_limit ? 413 : 400};
        if (!error)
            response = co_await answer(site, toRequest(parser.get()));
        if (response.onWebSocket)
            co_return upgrade(site.loop, std::move(stream), parser.get(), std::move(response.onWebSocket));

        http::response<http::string_body> message(http::status(response.status), 11,
                                                  std::move(response.body));
        message.set(http::field::content_type, response.contentType);
        message.set("X-Content-Type-Options", "nosniff");
        message.keep_alive(keepAlive);
        message.prepare_payload();
        // By now prepare_payload has set Content-Length from the full body, which a HEAD response
        // states without sending it.
        if (headOnly)
            message.body().clear();
        beast::get_lowest_layer(stream).expires_after(writeTimeout);
        co_await http::async_write(stream, message, use_awaitable);
    }
}

/// An error ends this connection and nothing else.
awaitable<void> converse(tcp::socket socket, std::shared_ptr<Site> site)
{
    socket.set_option(tcp::no_delay(true));
    beast::tcp_stream plain(std::move(socket));
    if (!site->tls)
        co_return co_await serve(plain, *site);

    plain.expires_after(writeTimeout);
    beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), *site->tls);
    co_await secure.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    co_await serve(secure, *site);
}

awaitable<void> acceptForever(tcp::acceptor acceptor, std::shared_ptr<Site> site)
{
    for (;;) {
        auto [error, socket] =
            co_await acceptor.async_accept(site->loop.connectionContext(), asio::as_tuple(use_awaitable));
        if (!error) {
            // Taken before the socket is moved from. It belongs to a connection thread, so
            // converse runs there and not on the accepting one.
            const auto executor = socket.get_executor();
            asio::co_spawn(executor, converse(tcp::socket(std::move(socket)), site), asio::detached);
            continue;
        }
        // Most likely out of file descriptors, which trying again at once would not mend.
        spdlog::warn("Cannot accept a connection: {}", error.message());
        asio::steady_timer pause(acceptor.get_executor(), 100ms);
        co_await pause.async_wait(use_awaitable);
    }
}

asio::ssl::context tlsContext(const Config &config)
{
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // Both loads throw on failure, so a bad file stops the Listener's constructor and not the
    // first handshake.
    tls.use_certificate_chain_file(config.certificateFile);
    tls.use_private_key_file(config.keyFile, asio::ssl::context::pem);
    return tls;
}

} // namespace

Listener::Listener(EventLoop &loop, const Config &config, HttpHandler handler)
{
    const bool secure = !config.certificateFile.empty();
    // Loopback may be plain or TLS. Elsewhere a certificate is needed, and config.local rules the
    // host out even with one.
    if (!wire::isLoopback(config.host) && (!secure || config.local))
        throw std::runtime_error(
            "Plain HTTP and --local work on loopback only; elsewhere give --cert and --key");

    const auto site = std::make_shared<Site>(loop, std::move(handler), std::nullopt);
    if (secure)
        site->tls.emplace(tlsContext(config));

    const auto endpoints = tcp::resolver(loop.context()).resolve(config.host, std::to_string(config.port));
    tcp::acceptor acceptor(loop.context(), endpoints.begin()->endpoint());
    // A host with a colon is an IPv6 address, whose own colons would run into the port's.
    const bool needsBrackets = config.host.find(':') != std::string::npos;
    // The port is read from the acceptor, so that with port 0 the URL names the one the system
    // chose.
    m_url =
        fmt::format("{}://{}:{}/", secure ? "https" : "http",
                    needsBrackets ? '[' + config.host + ']' : config.host, acceptor.local_endpoint().port());
    asio::co_spawn(loop.context(), acceptForever(std::move(acceptor), site), asio::detached);
}

} // namespace server

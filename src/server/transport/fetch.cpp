/*
 * Turns one asynchronous GET into a blocking call. fetch runs a coroutine on an io_context of its
 * own until it ends; connectAndGet opens the connection, with TLS for https, and get exchanges one
 * request and response over it. Failures are thrown as exceptions, which fetch turns into a logged
 * warning and an empty optional.
 */
#include "server/transport/fetch.h"

#include "wire/machine.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/url/parse.hpp>
#include <spdlog/spdlog.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;

namespace server {

namespace {

template <typename Stream>
awaitable<std::string> get(Stream &stream, boost::urls::url_view url)
{
    http::request<http::empty_body> request(http::verb::get, std::string(url.encoded_target()), 11);
    request.set(http::field::host, std::string(url.encoded_host_and_port()));
    co_await http::async_write(stream, request, use_awaitable);

    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    co_await http::async_read(stream, buffer, response, use_awaitable);
    // Only 200 passes: a redirect such as 301 is not followed but fails like a 404.
    if (response.result() != http::status::ok)
        throw std::runtime_error("HTTP " + std::to_string(response.result_int()));
    co_return std::move(response.body());
}

awaitable<std::string> connectAndGet(boost::urls::url_view url)
{
    const std::string host = url.host_address();
    const bool secure = url.scheme() == "https";
    if (!secure && !wire::isLoopback(host))
        throw std::runtime_error("plain HTTP is allowed on loopback only");

    const auto executor = co_await asio::this_coro::executor;
    // Without a port the scheme serves as the service name, so https resolves to 443.
    const std::string service = url.has_port() ? url.port() : url.scheme();
    const auto endpoints = asio::ip::tcp::resolver(executor).resolve(host, service);
    beast::tcp_stream plain(executor);
    // Set once and not renewed, so the 8 seconds cover connecting, the handshake, the request and
    // the response together.
    plain.expires_after(std::chrono::seconds(8));
    co_await plain.async_connect(endpoints, use_awaitable);
    if (!secure)
        co_return co_await get(plain, url);

    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(std::move(plain), tls);
    // A valid chain alone would accept a certificate issued for another host, so the name is
    // compared too.
    stream.set_verify_callback(asio::ssl::host_name_verification(host));
    SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
    co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
    co_return co_await get(stream, url);
}

} // namespace

std::optional<std::string> fetch(const std::string &address)
{
    try {
        asio::io_context context;
        // The parsed URL is a view into `address`, which stays alive because this call blocks
        // until the coroutine is done. An address that does not parse throws here.
        auto body =
            asio::co_spawn(context, connectAndGet(boost::urls::parse_uri(address).value()), asio::use_future);
        context.run();
        return body.get();
    } catch (const std::exception &error) {
        spdlog::warn("Cannot fetch {}: {}", address, error.what());
        return std::nullopt;
    }
}

} // namespace server

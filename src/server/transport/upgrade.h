#pragma once

#include "server/transport/websocket.h"

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace server {

class EventLoop;

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;
using WebSocketHandler = std::function<void(std::shared_ptr<WebSocket>)>;

// These answer a request for a WebSocket on the stream's own thread, and if that succeeds, hand it over on
// the server's. The WebSocket's callbacks are called there too.
void upgrade(EventLoop &loop, boost::beast::tcp_stream stream, const UpgradeRequest &request,
             WebSocketHandler opened);
void upgrade(EventLoop &loop, boost::beast::ssl_stream<boost::beast::tcp_stream> stream,
             const UpgradeRequest &request, WebSocketHandler opened);

} // namespace server

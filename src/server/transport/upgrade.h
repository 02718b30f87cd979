#pragma once

#include "server/transport/websocket.h"

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace server {

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;
using WebSocketHandler = std::function<void(std::shared_ptr<WebSocket>)>;

// These answer a request for a WebSocket, and hand it over if that succeeds.
void upgrade(boost::beast::tcp_stream stream, const UpgradeRequest &request, WebSocketHandler opened);
void upgrade(boost::beast::ssl_stream<boost::beast::tcp_stream> stream, const UpgradeRequest &request,
             WebSocketHandler opened);

} // namespace server

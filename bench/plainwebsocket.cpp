/*
 * Speaks just enough of the WebSocket protocol for a load test: it upgrades a loopback connection,
 * sends masked text frames and cuts what arrives into payloads. The constructor blocks until the
 * server replies, while read() never waits. Bytes of an unfinished frame stay in m_unread until a
 * later read() completes it.
 */
#include "plainwebsocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace bench {

namespace {

// The last-fragment bit with opcode 1, for text. In the second byte the same high bit says that a
// mask follows.
constexpr char finalTextFrame = char(0x81);
constexpr char masked = char(0x80);
constexpr std::size_t twoByteLength = 126;
constexpr std::size_t eightByteLength = 127;

/// The payload of the frame that the bytes start with, if it is all there.
std::optional<std::string_view> payloadOf(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    std::size_t length = bytes[1] & 0x7f;
    // The payload starts after 2 bytes, or after 4 or 10 when the length field is 126 or 127 and
    // the real length follows it.
    const std::size_t start = length == twoByteLength ? 4 : length == eightByteLength ? 10 : 2;
    if (bytes.size() < start)
        return std::nullopt;
    // Reads the length with its high byte first, dropping the marker: 126, 1, 44 gives 1 * 256 +
    // 44 = 300.
    for (std::size_t i = 2; i < start; ++i)
        length = (i == 2 ? 0 : length << 8) | std::uint8_t(bytes[i]);
    return bytes.size() < start + length ? std::nullopt : std::optional(bytes.substr(start, length));
}

} // namespace

PlainWebSocket::PlainWebSocket(int port, const std::string &target)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const int on = 1;
    // Sends small frames at once instead of holding them back to be joined, which would add to the
    // measured delays.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const std::string request =
        "GET " + target +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
    char reply[512]{};
    if (connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::send(m_socket, request.data(), request.size(), MSG_NOSIGNAL) < 0 ||
        recv(m_socket, reply, sizeof reply - 1, 0) < 0 ||
        !std::string_view(reply).starts_with("HTTP/1.1 101"))
        throw std::runtime_error("The server accepted no WebSocket");
}

PlainWebSocket::~PlainWebSocket()
{
    close(m_socket);
}

void PlainWebSocket::send(const std::string &text) const
{
    std::string frame{finalTextFrame};
    if (text.size() < twoByteLength)
        frame += char(masked | text.size());
    else
        frame += {char(masked | twoByteLength), char(text.size() >> 8), char(text.size())};
    // A mask of zeros leaves the text as it is.
    frame.append(4, '\0').append(text);
    ::send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL);
}

bool PlainWebSocket::read(const std::function<void(std::string_view)> &received)
{
    char buffer[1 << 16];
    const auto size = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (size > 0)
        m_unread.append(buffer, size);

    std::string_view rest = m_unread;
    // The payload is a view into m_unread, valid only during the callback, so the bytes are erased
    // after the loop.
    while (const auto payload = payloadOf(rest)) {
        received(*payload);
        rest.remove_prefix(payload->end() - rest.begin());
    }
    m_unread.erase(0, m_unread.size() - rest.size());
    // A size of 0 means that the server has closed the connection; EAGAIN only means that nothing
    // is waiting.
    return size > 0 || (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

} // namespace bench

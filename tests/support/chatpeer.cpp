/*
 * Signs up an account, connects it to the chat hub and joins a room, all within the constructor,
 * which throws if the room refuses it.
 */
#include "support/chatpeer.h"

#include "support/waiting.h"
#include "wire/hub/protocol.h"

using wire::Json;

namespace test {

ChatPeer::ChatPeer(const QString &serverUrl, const std::string &name, std::string room)
    : m_account(serverUrl, name), m_name(name), m_room(std::move(room))
{
    resultOf(m_connection.start({.url = QUrl(serverUrl).resolved(QUrl(wire::hub::chatPath)),
                                 .accessToken = QString::fromStdString(m_account.token)}));
    const std::string card = wire::dump({{"ProfileId", m_account.id}, {"DisplayName", name}});
    if (!resultOf(m_connection.invoke("JoinPublicRoomNew", Json::array({name, m_room, card}))))
        throw std::runtime_error(name + " could not join " + m_room);
}

std::string ChatPeer::envelopeWith(const std::string &members) const
{
    // The members go in as raw JSON, without braces around them and with at least one present,
    // since a comma comes before them.
    return R"({"chat": {"chat": {"profileId": )" + std::to_string(m_account.id) + R"(,"displayName": ")" +
           m_name + "\"," + members + "}}}";
}

void ChatPeer::send(const std::string &envelope, bool keep)
{
    m_connection.send("SendMessage", Json::array({envelope, m_room, keep}));
}

void ChatPeer::flush()
{
    // The hub's answer to this call marks that the messages sent earlier on the same connection
    // have been dealt with.
    resultOf(m_connection.invoke("GetServerTime"));
}

} // namespace test

#pragma once

#include "platform/hub/hubconnection.h"
#include "support/restclient.h"

namespace test {

/// A new account in a chat room, without a game around it.
class ChatPeer
{
public:
    ChatPeer(const QString &serverUrl, const std::string &name, std::string room);

    /// An envelope whose record is in this peer's name, and has these members too.
    std::string envelopeWith(const std::string &members) const;
    /// Does not wait for the hub.
    void send(const std::string &envelope, bool keep = false);
    /// Waits until the hub has dealt with all that was sent.
    void flush();

private:
    RestClient m_account;
    std::string m_name;
    std::string m_room;
    platform::Scheduler m_scheduler;
    platform::HubConnection m_connection{m_scheduler};
};

} // namespace test

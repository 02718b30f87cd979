#pragma once

#include "platform/hub/hubconnection.h"
#include "support/restclient.h"

namespace test {

/// A new account on a hub without the game, so it can send what the game never would.
class HubClient
{
public:
    /// Connects to the chat hub, unless `options.url` holds the path of another. Throws if it cannot.
    HubClient(const QString &serverUrl, const std::string &name, platform::HubOptions options = {});

    void connect();

    template <typename... Values>
    platform::HubResult call(const std::string &method, const Values &...values)
    {
        return await(connection.invoke(method, wire::Json::array({wire::Json(values)...})));
    }

    bool join(const std::string &room);
    bool send(const std::string &envelope, const std::string &room, bool keep = false);
    /// A text envelope from this account; `changes` replaces members of its record.
    std::string text(const std::string &id, const wire::Json &changes = wire::Json::object()) const;

    /// The first argument of each such call that the hub has made so far. They are then forgotten.
    std::vector<wire::Json> take(const std::string &target);

    const std::string name;
    RestClient account;
    platform::Scheduler scheduler{platform::Scheduler::Pace::Manual};
    platform::HubConnection connection{scheduler};

private:
    static platform::HubResult await(const platform::Task<platform::HubResult> &task);

    platform::HubOptions m_options;
    std::map<std::string, std::vector<wire::Json>> m_heard;
};

} // namespace test

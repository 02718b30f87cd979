/*
 * Acts as a bare hub client: it connects with its account's token and files the first argument of
 * each listed call from the hub under the call's target, until take hands them out. Each call
 * waits for its result, so tests read as plain steps.
 */
#include "support/hubclient.h"

#include "support/waiting.h"
#include "wire/hub/protocol.h"

using wire::Json;

namespace test {

HubClient::HubClient(const QString &serverUrl, const std::string &name, platform::HubOptions options)
    : name(name), account(serverUrl, name), m_options(std::move(options))
{
    m_options.url = serverUrl + (m_options.url.isEmpty() ? wire::hub::chatPath : m_options.url.toString());
    m_options.accessToken = QString::fromStdString(account.token);
    for (const char *target :
         {"SendPublicMessage", "LoadChatHistory", "UpdatePublicOnlineCount", "UserJoinedPublicChat",
          "UserLeftPublicChat", "ReceiveAudio", "ReceiveNotification", "MatchFound"}) {
        // The lookup by at(0) throws on an empty list, so each of these calls must carry an
        // argument. m_heard changes only when the returned action runs.
        connection.on(target, [this, target](const Json &arguments) -> platform::HubAction {
            return [this, target, arguments] { m_heard[target].push_back(arguments.at(0)); };
        });
    }
    connect();
}

void HubClient::connect()
{
    if (const platform::HubResult started = await(connection.start(m_options)); !started)
        throw std::runtime_error(started.error.toStdString());
}

bool HubClient::join(const std::string &room)
{
    const std::string card = wire::dump({{"ProfileId", account.id}, {"DisplayName", name}});
    return bool(call("JoinPublicRoomNew", name, room, card));
}

bool HubClient::send(const std::string &envelope, const std::string &room, bool keep)
{
    return bool(call("SendMessage", envelope, room, keep));
}

std::string HubClient::text(const std::string &id, const Json &changes) const
{
    Json record{{"profileId", account.id}, {"displayName", name}, {"massage", id}};
    // Changes win over the defaults: {"massage": "x"} replaces the text, while the id outside the
    // record stays. That id is written unescaped, so it must hold no quote or backslash.
    record.update(changes);
    return R"({"chat": {"chat": )" + wire::dump(record) + R"(} , "id": ")" + id + R"("})";
}

std::vector<Json> HubClient::take(const std::string &target)
{
    // Any reply comes after all that the hub had sent before.
    call("GetServerTime");
    return std::exchange(m_heard[target], {});
}

platform::HubResult HubClient::await(const platform::Task<platform::HubResult> &task)
{
    return resultOf(task);
}

} // namespace test

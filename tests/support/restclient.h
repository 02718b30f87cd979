#pragma once

#include "platform/net/http.h"
#include "wire/json.h"

namespace test {

struct Response {
    int status = 0;
    wire::Json json; ///< Null when the body is empty.

    std::string code() const { return wire::toText(wire::member(json, "errorCode")); }
    const wire::Json &operator[](std::string_view key) const { return wire::member(json, key); }
};

/// An account that talks to a server without the game, so it can send what the game never would.
class RestClient
{
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    /// Registers a new account of that name. Its device id is its name, unless one is given.
    RestClient(QString serverUrl, const std::string &name, const std::string &deviceId = {});

    /// With `token` in the header, unless it is empty.
    Response send(const QByteArray &method, const QString &path, const wire::Json &body = {},
                  Headers headers = {});
    Response sendSigned(const QByteArray &method, const QString &path, const wire::Json &record,
                        Headers headers = {});
    Response get(const QString &path, Headers headers = {})
    {
        return send("GET", path, {}, std::move(headers));
    }

    std::string signatureOf(const std::string &message) const;

    /// Makes the address this account's login, through the local identity provider.
    void linkAddress(const std::string &email);
    QByteArray localIdToken(const std::string &email);

    QString url;
    int id = 0;
    std::string token;
    std::string inviteCode;

private:
    platform::Scheduler m_scheduler;
    platform::HttpClient m_http{m_scheduler};
    std::string m_signingKey;
};

} // namespace test

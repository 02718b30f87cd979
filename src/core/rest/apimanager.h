#pragma once

#include "core/rest/request.h"
#include "platform/async/scope.h"
#include "platform/net/http.h"

namespace wire {
struct Settings;
}

namespace core {

class Signer;
struct Profile;

enum class Market { Bazaar, Myket, playstore, Direct };

/// The one client of the REST server. No failure reaches a caller as anything but an empty Reply.
class APIManager
{
public:
    APIManager(QString baseUrl, const wire::Settings &settings, platform::HttpClient &http,
               platform::Scheduler &scheduler, const Signer &signer, const Profile &profile);

    platform::Task<Reply> Get(const Request &request) { return exchange("GET", request, 1); }
    platform::Task<Reply> Post(const Request &request)
    {
        return exchange("POST", request, request.m_attempts);
    }
    platform::Task<Reply> Put(const Request &request) { return exchange("PUT", request, request.m_attempts); }
    platform::Task<Reply> Delete(const Request &request) { return exchange("DELETE", request, 1); }

    /// One POST, of which only the status counts: true for exactly 200.
    platform::Task<bool> PostRequest1(Request request);

    /// Whether the probe address answers without an error.
    platform::Task<bool> CheckInternet();

    int GetVersionCode() const;
    QString marketName() const;

    const QString Base_URL; ///< Ends with "/".
    const int AppId;
    const int GameRoom_Type;
    const Market market;

    int count_report = 0; ///< Reports sent in this run.
    bool showdata = true; ///< The greeting has not run yet.

private:
    platform::HttpRequest prepare(const QByteArray &method, const Request &request) const;
    platform::Task<Reply> exchange(QByteArray method, Request request, int attempts);

    const wire::Settings &m_settings;
    platform::HttpClient &m_http;
    const Signer &m_signer;
    const Profile &m_profile;
    platform::Scope m_scope;
};

} // namespace core

/*
 * Carries the requests to the REST server: it builds the headers and body, sends them, and turns
 * the response into a Reply. The four verbs share one path, from prepare through the sending loop
 * to replyOf, and differ in how many attempts they get and how failures are logged. PostRequest1
 * and CheckInternet bypass that loop, as they need only a yes or no from a single try.
 */
#include "core/rest/apimanager.h"

#include "core/rest/signer.h"
#include "core/state/profile.h"
#include "wire/settings.h"

#include <QLoggingCategory>

using namespace platform;

namespace core {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.rest")

constexpr std::array marketNames{"Bazaar", "Myket", "playstore", "Direct"};

// The position in marketNames is cast straight to Market, so the two must keep the same order:
// "Myket" is found at 1, which is Market::Myket. An unknown name counts as Direct.
Market marketNamed(const std::string &name)
{
    const auto found = std::ranges::find(marketNames, name);
    return found == marketNames.end() ? Market::Direct : Market(found - marketNames.begin());
}

/// Further on, a path may hold the device id or an e-mail address.
QString loggable(const QString &path)
{
    // Drops the query, then keeps two segments: "a/b/c?d=1" is logged as "a/b".
    return path.section('?', 0, 0).section('/', 0, 1);
}

Reply replyOf(const HttpResponse &response, const QByteArray &method, const QString &path)
{
    // A successful response without a usable body ends as an empty Reply, just as a failure does,
    // so callers cannot tell the two apart.
    if (response.body.isEmpty()) {
        if (method == "PUT")
            qCWarning(log) << "PUT Success but no data received." << loggable(path);
        else if (method == "POST")
            qCWarning(log) << "Success result but no data received." << loggable(path);
        return {};
    }
    auto json = wire::parse(response.body.toStdString());
    if (!json) {
        qCWarning(log) << "The reply is not JSON:" << loggable(path);
        return {};
    }
    return Reply(std::move(*json));
}

/// The reply's body stays out: whatever a server echoes back may be private.
void logFailedAttempt(const QByteArray &method, int attempt, int attempts, const HttpResponse &response)
{
    const bool put = method == "PUT";
    const QString line = response.status == 0
                             ? QString(put ? "Attempt %1/%2: Exception caught during PUT. Error: %3"
                                           : "Attempt %1/%2: Exception caught. Error: %3")
                             : QString(put ? "Attempt %1/%2 failed. Result: %3."
                                           : "Attempt %1/%2: Protocol/Connection Error. Result: %3.");
    // The error text goes in last, so a "%1" inside it is not taken for a placeholder.
    qCWarning(log).noquote() << line.arg(attempt).arg(attempts).arg(response.error);
}

} // namespace

// The base URL gets its closing slash here because prepare appends the path directly. Settings,
// signer and profile are kept by reference and must outlive this object.
APIManager::APIManager(QString baseUrl, const wire::Settings &settings, HttpClient &http,
                       Scheduler &scheduler, const Signer &signer, const Profile &profile)
    : Base_URL(baseUrl.endsWith('/') ? baseUrl : baseUrl + '/'),
      AppId(settings.appId),
      GameRoom_Type(settings.gameRoomType),
      market(marketNamed(settings.market)),
      m_settings(settings),
      m_http(http),
      m_signer(signer),
      m_profile(profile),
      m_scope(scheduler)
{
}

Task<bool> APIManager::PostRequest1(Request request)
{
    const HttpRequest post = prepare("POST", request);
    const HttpResponse response = co_await m_scope(m_http.send(post));
    if (response.status != 200)
        qCWarning(log) << "Status was not 200, received:" << response.status << response.error;
    co_return response.status == 200;
}

Task<bool> APIManager::CheckInternet()
{
    const QString checkUrl =
        m_settings.probeUrl.empty() ? Base_URL : QString::fromStdString(m_settings.probeUrl);
    const HttpRequest probe{.method = "HEAD", .url = checkUrl, .timeout = 7s};
    const HttpResponse response = co_await m_scope(m_http.send(probe));
    co_return response.succeeded();
}

int APIManager::GetVersionCode() const
{
    return m_settings.versionCode;
}

QString APIManager::marketName() const
{
    return marketNames[int(market)];
}

HttpRequest APIManager::prepare(const QByteArray &method, const Request &request) const
{
    HttpRequest http{.method = method, .url = Base_URL + request.m_path};
    http.headers.emplaceBack("Content-Type", "application/json");
    http.headers.append(request.m_headers);
    // The header carries the profile's own token, even when the request names another one for
    // sealing its envelope. Without a token the header is left out.
    if (request.m_addsToken && !m_profile.Token.isEmpty())
        http.headers.append({"token", m_profile.Token.toUtf8()});

    const QString &token = request.m_otherToken.isEmpty() ? m_profile.Token : request.m_otherToken;
    http.body = QByteArray::fromStdString(
        request.m_envelope ? m_signer.seal(request.m_body, *request.m_envelope, token) : request.m_body);
    return http;
}

// The arguments are taken by value because the coroutine goes on using them after the caller's own
// may be gone.
Task<Reply> APIManager::exchange(QByteArray method, Request request, int attempts)
{
    // Built once, so each attempt sends the same bytes, including a sealed body.
    const HttpRequest http = prepare(method, request);
    const bool retries = method == "POST" || method == "PUT";
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const HttpResponse response = co_await m_scope(m_http.send(http));
        // A success ends the loop even if its body turns out empty or unreadable; the request is
        // not sent again.
        if (response.succeeded())
            co_return replyOf(response, method, request.m_path);

        if (retries)
            logFailedAttempt(method, attempt, attempts, response);
        else
            qCInfo(log).noquote() << "Error :" << method << loggable(request.m_path) << response.error;
        // The wait grows with each failure and is skipped after the last: three attempts wait 2 s
        // and then 4 s.
        if (attempt < attempts)
            co_await m_scope.delay(2s * attempt);
    }
    if (retries) {
        qCWarning(log).noquote() << QString("Failed to %1 after %2 attempts to URL: %3")
                                        .arg(method)
                                        .arg(attempts)
                                        .arg(loggable(request.m_path));
    }
    co_return Reply();
}

} // namespace core

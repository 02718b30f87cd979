/*
 * Registers an account over HTTP and then sends requests in its name. The constructor fetches a
 * token, derives the signing key from it and signs the registration, whose answer holds the token
 * that later requests carry. Each call pumps the event loop until its answer is there, so the
 * calls read as plain sequential code.
 */
#include "support/restclient.h"

#include "support/waiting.h"
#include "wire/settings.h"
#include "wire/signing.h"

using wire::Json;

namespace test {

RestClient::RestClient(QString serverUrl, const std::string &name, const std::string &deviceId)
    : url(std::move(serverUrl))
{
    // The key has to be set before the first sendSigned(). `token` is still empty here, so neither
    // this request nor the registration carries a token header.
    m_signingKey = wire::toText(get("Profile/GetToken")["token"]) + wire::Settings().signingSuffix;
    const Json registration{{"tblProfile_UserName", name},
                            {"tblProfile_DeviceID", deviceId.empty() ? name : deviceId},
                            {"tblProfile_AvatarID", 0},
                            {"tblProfile_Gem", 0},
                            {"tblProfile_AppID", 1}};
    token = wire::toText(sendSigned("POST", "Profile/RegisterNew", registration)["token"]);
    const Response info = get("Profile/GetInfo");
    id = wire::toInt(info["tblProfile_ID"]);
    inviteCode = wire::toText(info["tblProfile_ReferralCode"]);
}

Response RestClient::send(const QByteArray &method, const QString &path, const Json &body, Headers headers)
{
    if (!token.empty())
        headers.prepend({"token", QByteArray::fromStdString(token)});
    const QByteArray bytes = body.is_null() ? QByteArray() : QByteArray::fromStdString(wire::dump(body));
    const platform::HttpResponse response = resultOf(m_http.send({method, url + path, headers, bytes}));
    // A body that does not parse gives null as well, so a test can still check the status.
    return {response.status, wire::parse(response.body.toStdString()).value_or(nullptr)};
}

Response RestClient::sendSigned(const QByteArray &method, const QString &path, const Json &record,
                                Headers headers)
{
    // The signature covers this exact text, so the same string goes into the envelope.
    const std::string data = wire::dump(record);
    return send(method, path, wire::toJson(wire::SignedEnvelopeNoToken{data, signatureOf(data)}),
                std::move(headers));
}

std::string RestClient::signatureOf(const std::string &message) const
{
    return wire::signatureOf(message, m_signingKey);
}

void RestClient::linkAddress(const std::string &email)
{
    // The identity token is fetched for the same address, in a request of its own that ends before
    // the update is sent.
    sendSigned("PUT", "Profile/Update", {{"tblProfile_Email", email}, {"tblProfile_IsGuest", 0}},
               {{"idtoken", localIdToken(email)}});
}

QByteArray RestClient::localIdToken(const std::string &email)
{
    return QByteArray::fromStdString(
        wire::toText(send("POST", "Local/IdToken", {{"email", email}})["idToken"]));
}

} // namespace test

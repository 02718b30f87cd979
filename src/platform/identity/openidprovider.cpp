/*
 * Signs the player in through the system's browser and yields an ID token with the address read
 * from it. signIn fetches the issuer's discovery document and passes its two endpoints to
 * authorize, which runs the code flow with a listener on the loopback interface. A browser that
 * won't open, a flow error, the token reply and a timer all report to the one promise that
 * authorize awaits.
 */
#include "platform/identity/openidprovider.h"

#include "platform/device/links.h"
#include "platform/json.h"
#include "platform/net/http.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>

namespace platform {

namespace {

using Outcome = SignInResult::Outcome;

// Nothing tells us that the browser's tab was closed, so silence counts as cancelling.
constexpr auto patience = 2min;

struct Discovery {
    QString authorization_endpoint;
    QString token_endpoint;
    WIRE_RECORD(authorization_endpoint, token_endpoint)
};

struct Claims {
    QString email;
    WIRE_RECORD(email)
};

// Without padding, as PKCE wants it: 32 bytes become 43 characters, 16 become 22.
QString base64Url(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes).toBase64(QByteArray::Base64UrlEncoding |
                                                     QByteArray::OmitTrailingEquals);
}

/// The address is only read here, for display. The server verifies the token.
SignInResult resultOf(const QString &idToken)
{
    // The payload is the second part between dots, "bbb" in "aaa.bbb.ccc". A missing token gives
    // an empty payload, hence no address and Failed.
    const auto payload =
        QByteArray::fromBase64(idToken.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    const QString email = fromJsonText<Claims>(payload).value_or(Claims()).email;
    return {email.isEmpty() ? Outcome::Failed : Outcome::Success, email, idToken};
}

// The callback keeps its own copy of the verifier, so both stages use the same one. The browser's
// request carries just its hash; the verifier itself goes out with the token request, proving that
// both came from here.
void usePkce(QAbstractOAuth &flow)
{
    const QString verifier = base64Url(wire::randomBytes(32));
    flow.setModifyParametersFunction([verifier](QAbstractOAuth::Stage stage, auto *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            // The hash is taken over the verifier's text, not over the 32 random bytes, because
            // the text is what the server will receive and hash.
            parameters->insert("code_challenge", base64Url(wire::sha256(verifier.toStdString())));
            parameters->insert("code_challenge_method", "S256");
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->insert("code_verifier", verifier);
            // Qt hands the code over still percent-encoded, and would encode it again.
            parameters->replace("code", QUrl::fromPercentEncoding(parameters->value("code").toByteArray()));
        }
    });
}

// The flow is the context of each connection and of the timer, so none of these handlers runs once
// it is deleted. That also keeps the captured reference to it valid.
void reportOutcome(QOAuth2AuthorizationCodeFlow &flow, const Promise<SignInResult> &promise)
{
    QObject::connect(&flow, &QAbstractOAuth::authorizeWithBrowser, &flow, [promise](const QUrl &url) {
        if (!OpenUrl(url.toString(QUrl::FullyEncoded)))
            promise.resolve({Outcome::Failed});
    });
    // "access_denied" is the standard answer when the player refuses, so it counts as a choice and
    // not as a failure.
    QObject::connect(&flow, &QAbstractOAuth2::error, &flow, [promise](const QString &error) {
        promise.resolve({error == "access_denied" ? Outcome::Cancelled : Outcome::Failed});
    });
    // The tokens are in by the time this runs; after a refused exchange there are none.
    QObject::connect(
        flow.networkAccessManager(), &QNetworkAccessManager::finished, &flow,
        [&flow, promise] { promise.resolve(resultOf(flow.extraTokens().value("id_token").toString())); },
        Qt::QueuedConnection);
    QTimer::singleShot(patience, &flow, [promise] { promise.resolve({Outcome::Cancelled}); });
}

} // namespace

OpenIdProvider::OpenIdProvider(const wire::Settings &settings, HttpClient &http, Scheduler &scheduler)
    : m_settings(settings), m_http(http), m_scope(scheduler)
{
}

Task<SignInResult> OpenIdProvider::signIn()
{
    const QUrl discoveryUrl(
        QString::fromStdString(m_settings.oidcIssuer + "/.well-known/openid-configuration"));
    // This document decides where the code and the client's secret are sent, so it must itself
    // come over a secure channel. A default SignInResult means Failed.
    if (!isSecure(discoveryUrl))
        co_return SignInResult();

    const HttpResponse response = co_await m_scope(m_http.get(discoveryUrl));
    // A body that is no JSON object becomes an empty Discovery, so the check below gets two empty
    // addresses.
    const auto discovery = fromJsonText<Discovery>(response.body).value_or(Discovery());
    const QUrl authorizationUrl(discovery.authorization_endpoint);
    const QUrl tokenUrl(discovery.token_endpoint);
    if (!isSecure(authorizationUrl) || !isSecure(tokenUrl))
        co_return SignInResult();
    co_return co_await m_scope(authorize(authorizationUrl, tokenUrl));
}

Task<SignInResult> OpenIdProvider::authorize(QUrl authorizationUrl, QUrl tokenUrl)
{
    // It is deleted later, because this coroutine ends inside one of its signals.
    const QScopedPointer<QOAuth2AuthorizationCodeFlow, QScopedPointerDeleteLater> flow(
        new QOAuth2AuthorizationCodeFlow);
    // Port 0 lets the system pick a free one. The flow owns the handler, so the listener goes away
    // with it.
    auto *redirect = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, flow.get());
    redirect->setCallbackText(
        "<meta charset=\"utf-8\"><p dir=\"rtl\">حالا می‌تونی به بازی برگردی.</p>");
    flow->setReplyHandler(redirect);
    // Must be set before reportOutcome, which listens to this manager's finished signal.
    flow->setNetworkAccessManager(new QNetworkAccessManager(flow.get()));
    flow->setAuthorizationUrl(authorizationUrl);
    flow->setAccessTokenUrl(tokenUrl);
    flow->setClientIdentifier(QString::fromStdString(m_settings.webClientId));
    flow->setClientIdentifierSharedKey(QString::fromStdString(m_settings.webClientSecret));
    // "openid" makes the server issue an ID token, and "email" puts the address into it.
    flow->setScope("openid email");
    flow->setState(base64Url(wire::randomBytes(16)));
    usePkce(*flow);

    const Promise<SignInResult> promise;
    // Connected before grant, which may ask for the browser straight away.
    reportOutcome(*flow, promise);
    flow->grant();
    co_return co_await m_scope(promise.task());
}

} // namespace platform

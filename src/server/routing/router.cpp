/*
 * Takes a request from the listener to its handler and turns the outcome into a response. dispatch
 * waits for the identity keys, handle picks the route, and run reads the body, then identifies the
 * caller and calls the handler within one transaction. A Refusal or another exception leaves that
 * transaction first, so its writes are undone before the error reply is made.
 */
#include "server/routing/router.h"

#include "server/accounts/idtokens.h"
#include "wire/signing.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

using wire::Json;

namespace server {

namespace {

Json parseObject(std::string_view text)
{
    auto json = wire::parse(text);
    require(json && json->is_object());
    return std::move(*json);
}

void readBody(Call &call, Body body)
{
    if (body == Body::None)
        return;
    call.record = parseObject(call.request.body);
    if (body == Body::Plain)
        return;

    // The signature covers the text of `data` exactly as sent, so it is checked before that text
    // is parsed and takes the envelope's place as the record.
    const auto envelope = wire::fromJson<wire::SignedEnvelope>(call.record);
    call.requireSignature(envelope.data, envelope.signature);
    call.record = parseObject(envelope.data);
    // The registration token names no account. Leaving it out keeps `token` empty, so identify()
    // looks in the record and the header instead.
    if (envelope.token != call.config.settings.registrationToken)
        call.token = envelope.token;
}

void identify(Call &call, Access access)
{
    if (access == Access::Anyone)
        return;
    // The envelope's token comes first, then the record's "Token", then the header.
    if (call.token.empty())
        call.token = wire::toText(wire::member(call.record, "Token"));
    if (call.token.empty())
        call.token = call.request.header("token");

    const auto caller = call.accounts.identify(call.token);
    // A limited caller passes only on Newcomer routes. Administrator routes refuse one here,
    // before their own check.
    require(caller && (!caller->isLimited || access == Access::Newcomer), wire::code::tokenNotValid);
    call.caller = *caller;
    if (access == Access::Administrator)
        call.requireAdministrator();
    call.accounts.markSeen(caller->id);
}

// The insert changes no row when this caller has already completed a write with the same GUID.
// Since the row belongs to the handler's transaction, a refused call leaves none behind and may be
// sent again with that GUID.
bool isRepeat(const Call &call)
{
    const std::string guid = call.text("GUID", 64);
    return !guid.empty() &&
           call.db.run("INSERT OR IGNORE INTO completed_writes VALUES (?, ?)", call.caller.id, guid) == 0;
}

HttpResponse refusal(const Route &route, std::string_view code)
{
    // The status matters only on routes with `refusesWithStatus`; the others send 200 and leave
    // the error to `errorCode`.
    const int status = code == wire::code::tokenNotValid ? 401 : code == wire::code::serverError ? 500 : 400;
    return {route.refusesWithStatus ? status : 200, wire::dump({{"errorCode", code}})};
}

HttpResponse run(const Route &route, Call call)
{
    try {
        HttpResponse response;
        readBody(call, route.body);
        call.db.transaction([&] {
            // Must come before isRepeat(), which stores the GUID under the caller's id.
            identify(call, route.access);
            response =
                (route.body == Body::Signed && isRepeat(call) ? Answer(success()) : route.handler(call))
                    .response;
        });
        return response;
    } catch (const Refusal &refused) {
        // Refusal does not derive from std::exception, so it needs its own handler.
        return refusal(route, refused.code);
    } catch (const std::exception &error) {
        spdlog::error("{} {} failed: {}", route.method, route.path, error.what());
        return refusal(route, wire::code::serverError);
    }
}

} // namespace

void Router::dispatch(HttpRequest request, Responder respond) const
{
    // Routes never wait, so the issuer's keys are fetched beforehand.
    const std::string idToken = request.header("idtoken");
    // The callback owns the request and the responder, because the keys may arrive after dispatch
    // has returned.
    m_context.idTokens.prepareFor(idToken, [this, request = std::move(request),
                                            respond = std::move(respond)] { respond(handle(request)); });
}

void Router::add(std::initializer_list<Route> routes)
{
    // "{id}" and "{name}" match alike.
    const auto shape = [](std::string_view path) {
        // Keeps the braces but drops what is between them: "membersclan/{id}" becomes
        // "membersclan/{}".
        std::string shaped;
        for (bool inParameter = false; const char c : path) {
            if (!inParameter)
                shaped += c;
            inParameter = c == '{' || (inParameter && c != '}');
            if (c == '}')
                shaped += c;
        }
        return shaped;
    };
    for (const Route &route : routes) {
        for (const Route &earlier : m_routes) {
            // The first of two would answer every call, and the second never.
            if (std::string_view(earlier.method) == route.method && shape(earlier.path) == shape(route.path))
                throw std::logic_error(std::string("Two routes answer ") + route.method + " " + route.path);
        }
        m_routes.push_back(route);
    }
}

HttpResponse Router::handle(const HttpRequest &request) const
{
    const auto target = Target::parse(request.target);
    if (!target)
        return {.status = 400};

    // HEAD is answered by the GET route, as no route needs to be added for it.
    const std::string_view method = request.method == "HEAD" ? "GET" : std::string_view(request.method);
    for (const Route &route : m_routes) {
        if (auto parameters = route.method == method ? target->match(route.path) : std::nullopt)
            return run(route, Call{m_context, request, std::move(*parameters)});
    }
    return {.status = 404};
}

} // namespace server

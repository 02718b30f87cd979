/*
 * Turns fuzz input into HTTP requests and sends them through the server's router in this process,
 * without a socket. One server with its own database lives for the whole run, so later inputs meet
 * what earlier ones stored. Any input is turned into some request; what counts is that no route
 * answers with a server error and that replies labelled as JSON parse.
 */
#include "fuzz/fuzztarget.h"
#include "server/accounts/idtokens.h"
#include "server/operator/commands.h"
#include "server/routes.h"
#include "server/transport/eventloop.h"
#include "wire/signing.h"

#include <boost/asio/io_context.hpp>

#include <cstdlib>

namespace fuzz {

namespace {

using server::HttpRequest;
using server::HttpResponse;
using wire::Json;

std::filesystem::path freshDirectory()
{
    // mkdtemp writes the chosen name over the X's, so it needs a writable string.
    std::string path = (std::filesystem::temp_directory_path() / "velqora-fuzz-XXXXXX").string();
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make a folder for the database");
    return path;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // Going on after the inserted text keeps a replacement that contains the searched text from
    // being replaced again.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// The server's routes over a database of their own, with two players: "$A" and the administrator "$B".
struct RouterUnderTest {
    // Registers both players through the same route that a client uses, so their tokens are real
    // ones. It can call serve because the fields are built before this body runs.
    RouterUnderTest()
    {
        config.settings.oidcIssuer = "http://127.0.0.1:9/";
        server::addAllRoutes(router);
        for (std::string *token : {&playerToken, &administratorToken}) {
            const std::string name = token == &playerToken ? "sara" : "amir";
            const Json registration{{"tblProfile_UserName", name},
                                    {"tblProfile_DeviceID", name},
                                    {"tblProfile_AvatarID", 0},
                                    {"tblProfile_Gem", 0},
                                    {"tblProfile_AppID", 1}};
            const Json envelope{{"data", wire::dump(registration)}, {"signature", "*"}};
            // The tokens are still being filled in here; the envelope names neither placeholder,
            // so that does no harm.
            const HttpResponse reply = serve("POST /Profile/RegisterNew\n\n" + wire::dump(envelope));
            *token = wire::toText(wire::member(wire::parse(reply.body).value_or(nullptr), "token"));
        }
        server::setAdministrator(db, accounts.identify(administratorToken).value().id, true);
    }

    ~RouterUnderTest() { std::filesystem::remove_all(config.dataDirectory); }

    /// A request as "METHOD TARGET", its headers one a line, an empty line, and the body. An envelope whose
    /// signature is "*" is signed, since the fuzzer cannot forge one.
    HttpResponse serve(std::string text)
    {
        text = replaced(replaced(std::move(text), "$A", playerToken), "$B", administratorToken);
        HttpRequest request;
        std::string_view rest = text;
        // Takes the next line off rest. Without a newline it takes all that remains, and at the
        // end it returns an empty view, which also ends the header loop below.
        const auto line = [&rest] {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const std::string_view taken = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            return taken;
        };
        const std::string_view first = line();
        // A first line without a space becomes the method, with an empty target.
        const std::size_t space = std::min(first.find(' '), first.size());
        request.method = first.substr(0, space);
        request.target = first.substr(std::min(space + 1, first.size()));
        for (std::string_view header; !(header = line()).empty();) {
            const std::size_t colon = std::min(header.find(':'), header.size());
            std::string name(wire::trimmed(header.substr(0, colon)));
            // Names are lowered so that lookups find them however the input wrote them; tolower
            // needs the unsigned char, as negative values are undefined for it.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            request.headers[name] = wire::trimmed(header.substr(std::min(colon + 1, header.size())));
        }
        request.body = rest;
        // A body that is no JSON object goes to the router untouched.
        if (auto body = wire::parse(request.body); body && body->is_object()) {
            const Json &data = wire::member(*body, "data");
            if (wire::member(*body, "signature") == "*" && data.is_string()) {
                (*body)["signature"] = wire::signatureOf(
                    data.get<std::string>(), accounts.signingToken() + config.settings.signingSuffix);
                // The signature covers the text in data, not the envelope, so writing the envelope
                // anew does not spoil it.
                request.body = wire::dump(*body);
            }
        }

        std::optional<HttpResponse> answer;
        router.dispatch(std::move(request),
                        [&answer](HttpResponse response) { answer = std::move(response); });
        // poll runs the handlers that are ready and returns without waiting. Running out of work
        // leaves the context stopped, and without the restart the next request's handlers would
        // not run.
        loop.context().poll();
        loop.context().restart();
        // Status 0 marks a request that was not answered within that poll; serverRequest accepts
        // it.
        return answer.value_or(HttpResponse{.status = 0});
    }

    // Declared in the order of need: the folder exists before the database opens in it, and
    // context refers to all that stands above it.
    server::Config config{.dataDirectory = freshDirectory(), .local = true};
    server::Clock clock;
    server::Database db{config.dataDirectory};
    server::EventLoop loop;
    server::Accounts accounts{db, clock};
    server::IdTokens idTokens{config, clock, loop, db};
    std::string publicUrl = "http://127.0.0.1:1/";
    server::Context context{config, clock, loop, db, accounts, idTokens, publicUrl};
    server::Router router{context};
    std::string playerToken;
    std::string administratorToken;
};

void serverRequest(std::string_view input)
{
    static RouterUnderTest server;
    const HttpResponse response = server.serve(std::string(input));
    // A reply that is no JSON counts as null here, so looking for its errorCode is still possible.
    const Json reply = wire::parse(response.body).value_or(nullptr);
    // A failure shows either as the HTTP status or as a code inside the reply, so both are
    // checked.
    expect(response.status != 500 &&
               wire::toText(wire::member(reply, "errorCode")) != wire::code::serverError,
           "no request makes a route fail");
    expect(response.body.empty() || response.contentType.find("json") == std::string::npos ||
               wire::parse(response.body).has_value(),
           "every JSON reply is JSON");
}

} // namespace

VELQORA_FUZZ_TARGET("server", serverRequest)

} // namespace fuzz

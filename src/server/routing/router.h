#pragma once

#include "server/routing/call.h"

namespace server {

enum class Access {
    Anyone,
    Newcomer, ///< Any token, also one whose holder has yet to prove the account's address.
    Player,
    Administrator,
};

enum class Body { None, Plain, Signed };

/// What a route answers: JSON, where null is an empty 200, or a whole response.
struct Answer {
    Answer(const wire::Json &json) : response{.body = json.is_null() ? std::string() : wire::dump(json)} {}
    Answer(HttpResponse whole) : response(std::move(whole)) {}

    HttpResponse response;
};

struct Route {
    const char *method;
    const char *path; ///< Such as "GameRoom/membersclan/{id}".
    Access access;
    Body body;
    std::function<Answer(const Call &)> handler;
    /// For a route whose every parsed reply the game takes for success, such as a list.
    bool refusesWithStatus = false;
};

/// Finds a request's route, checks signature and identity, and runs the route in one transaction.
/// A signed record with a `GUID` takes effect once.
class Router
{
public:
    explicit Router(const Context &context) : m_context(context) {}

    /// Throws for a route that one already added would hide, whatever its parameters are called.
    void add(std::initializer_list<Route> routes);
    const std::vector<Route> &routes() const { return m_routes; }

    void dispatch(HttpRequest request, Responder respond) const;

private:
    HttpResponse handle(const HttpRequest &request) const;

    const Context &m_context;
    std::vector<Route> m_routes;
};

} // namespace server

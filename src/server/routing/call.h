#pragma once

#include "server/accounts/accounts.h"
#include "server/context.h"
#include "server/routing/target.h"
#include "server/transport/http.h"
#include "wire/errorcodes.h"
#include "wire/record.h"

namespace server {

/// Thrown by a route to answer with that `errorCode` and change nothing.
struct Refusal {
    const char *code;
};

inline void require(bool condition, const char *code = wire::code::badRequest)
{
    if (!condition)
        throw Refusal{code};
}

/// "noerror", followed by the members of `reply`.
wire::Json success(const wire::Json &reply = wire::Json::object());

/// After an increase that stops at the largest int: "noerror" when it was taken whole, else "enoughexist", so
/// that the game can say what was dropped. Either is followed by the members of `reply`.
wire::Json increased(bool whole, const wire::Json &reply = wire::Json::object());

/// One request, as a route sees it once signature and identity have been checked.
struct Call : Context {
    const HttpRequest &request;
    Parameters parameters; ///< From the path and the query.
    wire::Json record;     ///< The body; of a signed one, its inner record.
    std::string token;
    Caller caller; ///< Its id is 0 on a route that anyone may call.

    // Members of the record. A value that is missing where it is needed, or out of bounds, refuses the call.
    bool has(std::string_view key) const { return !wire::member(record, key).is_null(); }
    int number(std::string_view key) const;
    int number(std::string_view key, int min, int max) const;
    /// Empty when it is missing.
    std::string text(std::string_view key, std::size_t maxCharacters) const;

    std::string parameter(std::string_view name) const;
    int numberParameter(std::string_view name) const;
    int numberHeader(std::string_view lowerCaseName) const;

    /// Refuses unless the caller is that profile.
    void requireOwner(int profileId) const { require(profileId == caller.id, wire::code::tokenNotValid); }
    void requireAdministrator() const { require(caller.isAdministrator, wire::code::tokenNotValid); }
    void requireSignature(std::string_view message, std::string_view signature) const;

    /// The address that the header `idtoken` proves. Refuses if it proves none.
    std::string provedEmail() const;
};

} // namespace server

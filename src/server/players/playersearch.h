#pragma once

#include "wire/json.h"

namespace server {

class Database;

/// Finds players, the one seen last first, and never the asker or a banned one. Each yields an array of ids.
struct PlayerSearch {
    Database &db;
    int asker;
    int limit;

    /// Those whose name holds the text. A name that is the text comes first.
    wire::Json byName(const std::string &text) const;

    /// Those who published any of the terms, an array, in that field of search_terms.
    wire::Json byTerms(const std::string &field, const wire::Json &terms) const;
};

} // namespace server

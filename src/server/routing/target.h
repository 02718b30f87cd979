#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// A request's path and query, decoded.
struct Target {
    std::vector<std::string> segments;
    Parameters query;

    static std::optional<Target> parse(std::string text);

    /// The query's parameters together with those that "{name}" segments of the pattern stand for.
    std::optional<Parameters> match(std::string_view pattern) const;
};

} // namespace server

/*
 * Splits a request target into decoded path segments and query parameters, and compares the
 * segments with route patterns. The router parses once per request, then tries match() on its
 * routes in turn.
 */
#include "server/routing/target.h"

#include "wire/text.h"

#include <boost/url/parse.hpp>

namespace server {

std::optional<Target> Target::parse(std::string text)
{
    // The game joins some parameters with a second "?".
    if (const auto query = text.find('?'); query != std::string::npos)
        std::replace(text.begin() + query + 1, text.end(), '?', '&');

    const auto url = boost::urls::parse_origin_form(text);
    if (!url)
        return std::nullopt;
    Target target{{url->segments().begin(), url->segments().end()}};
    // When a key is repeated, the last value stays.
    for (const auto &parameter : url->params())
        target.query[parameter.key] = parameter.value;
    return target;
}

std::optional<Parameters> Target::match(std::string_view pattern) const
{
    const auto wanted = pattern.empty() ? std::vector<std::string_view>() : wire::split(pattern, '/');
    if (wanted.size() != segments.size())
        return std::nullopt;

    Parameters parameters;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // For "{id}", substr(1, 2) gives the name "id".
        if (wanted[i].starts_with('{'))
            parameters[std::string(wanted[i].substr(1, wanted[i].size() - 2))] = segments[i];
        else if (wanted[i] != segments[i])
            return std::nullopt;
    }
    // Insert keeps existing keys, so the path wins: "a/7?id=9" against "a/{id}" gives id 7.
    parameters.insert(query.begin(), query.end());
    return parameters;
}

} // namespace server

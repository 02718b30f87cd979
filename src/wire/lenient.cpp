/*
 * Accepts JSON whose keys or values are bare words, by quoting those words before the strict
 * parser runs.
 */
#include "wire/lenient.h"

#include <algorithm>

namespace wire {

namespace {

bool isWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '+' || c == '.' || c == '_';
}

/// Of the string that the text starts with, quotes included.
std::size_t stringLength(std::string_view text)
{
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    // An escape at the very end or a missing quote would reach past the text, hence the limit.
    return std::min(end + 1, text.size());
}

std::string withBareWordsQuoted(std::string_view text)
{
    std::string strict;
    while (!text.empty()) {
        const std::size_t word = std::ranges::find_if_not(text, isWordCharacter) - text.begin();
        // A quoted string is taken whole, so that the words inside it are not quoted again.
        const std::string_view token = text.substr(0, word ? word : text[0] == '"' ? stringLength(text) : 1);
        // Words that are JSON already, such as 12 or true, stay bare: {a:true} becomes {"a":true}.
        const std::string_view quote = word && !Json::accept(token) ? "\"" : "";
        strict.append(quote).append(token).append(quote);
        text.remove_prefix(token.size());
    }
    return strict;
}

} // namespace

std::optional<Json> parseLenient(std::string_view text)
{
    return parse(withBareWordsQuoted(text));
}

} // namespace wire

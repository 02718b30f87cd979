/*
 * Reads and writes JSON and converts loosely typed values. Parsing first measures the nesting, so
 * that recursive work on the document stays within the stack. The integer and boolean readers
 * build on the one for doubles.
 */
#include "wire/json.h"

#include "wire/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace wire {

namespace {

// Copying and writing a document recurse, so depth is stack.
constexpr int maxDepth = 64;

bool isTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > maxDepth;
}

} // namespace

std::optional<Json> parse(std::string_view text)
{
    if (isTooDeep(text))
        return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::string dump(const Json &json)
{
    // Invalid UTF-8 is written as the replacement character instead of throwing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json &member(const Json &json, std::string_view key)
{
    static const Json missing;
    // On anything but an object, find returns end.
    const auto found = json.find(key);
    return found == json.end() ? missing : *found;
}

std::string toText(const Json &json)
{
    if (json.is_string())
        return json.get<std::string>();
    return json.is_number() || json.is_boolean() ? dump(json) : std::string();
}

int toInt(const Json &json)
{
    const double value = toDouble(json);
    // Fractions are cut off and what lies out of range becomes 0: 2.9 gives 2, 2147483648 gives 0.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

double toDouble(const Json &json)
{
    if (json.is_number())
        return json.get<double>();
    if (json.is_boolean())
        return json.get<bool>();
    if (!json.is_string())
        return 0;

    const std::string_view text = trimmed(json.get_ref<const std::string &>());
    double value = 0;
    const char *end = std::from_chars(text.data(), text.data() + text.size(), value).ptr;
    // The whole text must be a number: "12" gives 12, "12abc" gives 0.
    return end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

bool toBool(const Json &json)
{
    return toDouble(json) != 0 || asciiLower(toText(json)) == "true";
}

} // namespace wire

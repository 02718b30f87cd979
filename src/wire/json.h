#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// Keeps its keys in order, as signed and stored JSON must.
using Json = nlohmann::ordered_json;

/// Nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> parse(std::string_view text);

/// Compact, with Persian letters written as they are.
std::string dump(const Json &json);

/// Null when `json` is no object or lacks the key.
const Json &member(const Json &json, std::string_view key);

// Peers send numbers as text and the other way round. These read either, and anything else as empty or 0.
std::string toText(const Json &json);
int toInt(const Json &json);
double toDouble(const Json &json);
bool toBool(const Json &json);

} // namespace wire

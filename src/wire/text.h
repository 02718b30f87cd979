#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wire {

std::string_view trimmed(std::string_view text);
std::string asciiLower(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The whole text as a decimal number, white space around it aside.
std::optional<int> parseInt(std::string_view text);

/// The number of code points in UTF-8 text.
std::size_t characterCount(std::string_view text);

} // namespace wire

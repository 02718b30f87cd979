#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// A wall-clock time with no zone, which is all that a time text holds.
using Time = std::chrono::local_seconds;

/// So long ago that whatever waits from it is due.
inline constexpr char resetTime[] = "12/21/2020 12:01:22 PM";

/// The date of the all-time boards.
inline constexpr char allTimeDate[] = "3000-01-10";

/// What this machine's clock shows at that instant.
Time localTime(std::chrono::system_clock::time_point instant);

/// "MM/dd/yyyy hh:mm:ss tt"
std::string formatTime(Time time);
std::optional<Time> parseTime(std::string_view text);

/// "yyyy-MM-dd"
std::string formatDate(Time time);
std::optional<Time> parseDate(std::string_view text);

/// ISO 8601 in UTC, with up to seven fraction digits.
std::string formatTimestamp(std::chrono::system_clock::time_point instant);

} // namespace wire

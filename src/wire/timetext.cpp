/*
 * Converts clock values to fixed text forms and back, with std::chrono doing the calendar
 * arithmetic. Parsing checks the shape of the whole text first and only then cuts numbers out at
 * fixed offsets, so the shape check must stay ahead of numberAt. Ranges are checked last, since a
 * shape only promises digits.
 */
#include "wire/timetext.h"

#include "wire/text.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace std::chrono;

namespace wire {

namespace {

template <typename... Values>
std::string printed(const char *format, Values... values)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

/// '#' in the shape stands for a digit.
bool hasShape(std::string_view text, std::string_view shape)
{
    return std::ranges::equal(
        text, shape, [](char c, char wanted) { return wanted == '#' ? c >= '0' && c <= '9' : c == wanted; });
}

// Only for places that hasShape has found to be digits, because an empty result from parseInt
// would be dereferenced.
int numberAt(std::string_view text, std::size_t start, std::size_t length)
{
    return *parseInt(text.substr(start, length));
}

std::optional<Time> midnight(int y, int m, int d)
{
    const year_month_day date = year(y) / m / d;
    // ok() refuses days such as February 30. Year 0 is valid to chrono, so it is ruled out
    // separately.
    return date.ok() && y > 0 ? std::optional<Time>(local_days(date)) : std::nullopt;
}

} // namespace

Time localTime(system_clock::time_point instant)
{
    const std::time_t utc = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&utc, &local);
    // Adds the offset from UTC in force at that instant: for +03:30 tm_gmtoff is 12600 seconds.
    return Time(seconds(utc + local.tm_gmtoff));
}

std::string formatTime(Time time)
{
    // floor rounds down before 1970 as well, so the time of day left over is never negative.
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    // make12 turns both 0 and 12 into 12, so five past midnight prints as 12:05:00 AM and five
    // past noon as 12:05:00 PM.
    return printed("%02u/%02u/%04d %02d:%02d:%02d %s", unsigned(date.month()), unsigned(date.day()),
                   int(date.year()), int(make12(clock.hours()).count()), int(clock.minutes().count()),
                   int(clock.seconds().count()), is_pm(clock.hours()) ? "PM" : "AM");
}

std::optional<Time> parseTime(std::string_view text)
{
    const std::string lower = asciiLower(trimmed(text));
    const bool afternoon = hasShape(lower, "##/##/#### ##:##:## pm");
    if (!afternoon && !hasShape(lower, "##/##/#### ##:##:## am"))
        return std::nullopt;

    const auto day = midnight(numberAt(lower, 6, 4), numberAt(lower, 0, 2), numberAt(lower, 3, 2));
    const hours hour(numberAt(lower, 11, 2));
    const minutes minute(numberAt(lower, 14, 2));
    const seconds second(numberAt(lower, 17, 2));
    if (!day || hour > 12h || minute >= 1h || second >= 1min)
        return std::nullopt;
    // make24 takes 12 AM to hour 0 and leaves 12 PM at 12, so resetTime is 82 seconds after noon.
    return *day + make24(hour, afternoon) + minute + second;
}

std::string formatDate(Time time)
{
    const year_month_day date(floor<days>(time));
    return printed("%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::optional<Time> parseDate(std::string_view text)
{
    if (!hasShape(text, "####-##-##"))
        return std::nullopt;
    return midnight(numberAt(text, 0, 4), numberAt(text, 5, 2), numberAt(text, 8, 2));
}

std::string formatTimestamp(system_clock::time_point instant)
{
    const hh_mm_ss clock(duration_cast<nanoseconds>(instant - floor<days>(instant)));
    std::string fraction = printed(".%07d", int(clock.subseconds().count() / 100));
    // Strips closing zeros, and the dot if nothing else is left: ".2500000" becomes ".25". For
    // ".0000000" the search gives npos, and npos + 1 is 0, so everything goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return formatDate(Time(floor<seconds>(instant.time_since_epoch()))) +
           printed("T%02d:%02d:%02d", int(clock.hours().count()), int(clock.minutes().count()),
                   int(clock.seconds().count())) +
           fraction + 'Z';
}

} // namespace wire

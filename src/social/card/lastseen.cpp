/*
 * Words how long ago a player was seen. Both functions first round the seconds in the same way, so
 * the online flag and the text agree at the 30-second limit.
 */
#include "social/card/lastseen.h"

#include <algorithm>
#include <cmath>

namespace social {

namespace {

constexpr int onlineTime = 30;
constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr int week = 7 * day;
constexpr int month = 30 * day;
constexpr int year = 365 * day;

struct Band {
    int from;
    const char *text;
    int unit = 0; ///< What the text counts, if anything.
};

// The first match wins, so the limits must fall from row to row: 200 seconds gets down to the
// two-minute row and gives 200 / 60 = 3 minutes.
constexpr Band longestFirst[] = {
    {2 * year, "%1 سال پیش", year},
    {12 * month, "یک سال پیش"},
    {2 * month, "%1 ماه پیش", month},
    {4 * week, "یک ماه پیش"},
    {2 * week, "%1 هفته پیش", week},
    {week, "یک هفته پیش"},
    {3 * day, "%1 روز پیش", day},
    {2 * day, "پریروز"},
    {day, "دیروز"},
    {2 * hour, "%1 ساعت پیش", hour},
    {hour, "یک ساعت پیش"},
    {2 * minute, "%1 دقیقه پیش", minute},
    {minute, "یک دقیقه پیش"},
    {onlineTime, "لحظاتی پیش"},
};

// Negative values and NaN become 0, hence online. Large values are capped before the cast, which
// would otherwise be undefined.
int wholeSeconds(double seconds)
{
    return seconds > 0 ? int(std::nearbyint(std::min<double>(seconds, std::numeric_limits<int>::max()))) : 0;
}

} // namespace

bool isOnline(double seconds)
{
    return wholeSeconds(seconds) < onlineTime;
}

QString GetLastSeenText(double seconds)
{
    const int whole = wholeSeconds(seconds);
    for (const Band &band : longestFirst) {
        if (whole >= band.from)
            return band.unit ? QString(band.text).arg(whole / band.unit) : band.text;
    }
    return "آنلاین";
}

} // namespace social

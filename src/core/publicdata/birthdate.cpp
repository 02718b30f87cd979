#include "core/publicdata/birthdate.h"

namespace core::birthdate {

namespace {

constexpr int lastYear = 1403;
constexpr int lastMonth = 12;

QStringList numbers(const QString &placeholder, int first, int last)
{
    QStringList list{placeholder};
    for (int number = first; number <= last; ++number)
        list << QString::number(number);
    return list;
}

/// The 33-year cycle follows the astronomical calendar over the years on offer. The 2820-year cycle
/// does not: it misses 1403.
bool isLeapYear(int year)
{
    return (year * 8 + 29) % 33 < 8;
}

int monthLength(int year, int month)
{
    if (month <= 6)
        return 31;
    return month < lastMonth || isLeapYear(year) ? 30 : 29;
}

} // namespace

QStringList years()
{
    return numbers("سال", yearAt(1), lastYear);
}

QStringList months()
{
    return QString("ماه فروردین اردیبهشت خرداد تیر مرداد شهریور مهر آبان آذر دی بهمن اسفند").split(' ');
}

QStringList days(int yearPosition, int month)
{
    return numbers("روز", 1, monthLength(yearAt(yearPosition), month));
}

} // namespace core::birthdate

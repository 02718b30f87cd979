/*
 * Moves the report pager by whole pages, keeping the first number and the page number in step.
 */
#include "profile/admin/reportpages.h"

#include <algorithm>

namespace profile {

void ReportPages::next()
{
    // With 120 reports, page 3 stays, since 150 is not below 120.
    if (countPage * pageSize < totalusers) {
        countReport += pageSize;
        ++countPage;
    }
}

void ReportPages::previous()
{
    countReport -= pageSize;
    --countPage;
    if (countReport <= 0)
        first();
}

QString ReportPages::rangeText() const
{
    return QString("%1 تا %2").arg(numberAt(0)).arg(std::min(countPage * pageSize, totalusers));
}

} // namespace profile

#pragma once

#include <QString>

namespace profile {

/// Where the reports list stands, fifty reports a page. `totalusers` is the total of the list loaded last,
/// reports or photos, so paging after the photos goes by their number.
struct ReportPages {
    static constexpr int pageSize = 50;

    int countReport = 1; ///< The number of the page's first report, and where the server starts.
    int countPage = 1;
    int totalusers = 0;

    void first() { *this = {.totalusers = totalusers}; }
    /// Stays on the last page.
    void next();
    /// Stays on the first page.
    void previous();

    /// The number of the page's report at that position, counted from 0.
    int numberAt(int position) const { return countReport + position; }

    QString countText() const { return QString("تعداد : %1").arg(totalusers); }
    /// From the page's first number to its last, as it reads from the right.
    QString rangeText() const;
};

} // namespace profile

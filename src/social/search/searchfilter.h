#pragma once

#include "core/state/datakeeper.h"

#include <QStringList>

namespace social {

/// In the order of the dropdown.
enum class Filter { None, Name, Gender, Job, Education, Relationship, BirthYear, Tags, Province, City };

struct ProfileSearchFilter {
    QString tblFilter_TableTitle;
    QString tblFilter_Username;
    QString tblFilter_Key;
    QString tblFilter_Value;
    QString tblFilter_Tags;
    WIRE_RECORD(tblFilter_TableTitle, tblFilter_Username, tblFilter_Key, tblFilter_Value, tblFilter_Tags)
};

/// What the player has set on the search tab.
struct SearchForm {
    Filter filter = Filter::None;
    QString name;
    int choice = 0; ///< A position in the filter's options.
};

QStringList filterCaptions();

/// What the filter offers to choose from, after a placeholder. Empty for a filter without a choice.
QStringList optionsOf(Filter filter);

/// These look for players like oneself, and are for VIP players only.
constexpr bool usesOwnData(Filter filter)
{
    return filter >= Filter::BirthYear;
}

// Each says what is amiss, and is empty when nothing is.
QString formProblem(const SearchForm &form);
QString ownDataProblem(Filter filter, const core::DataKeeper &own);

ProfileSearchFilter searchBody(const SearchForm &form, const core::DataKeeper &own);

} // namespace social

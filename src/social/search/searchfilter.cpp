/*
 * Turns the search form into the one filter record that the server is sent. formProblem and
 * ownDataProblem come first and return a text to show when something is lacking; searchBody then
 * builds the record without checking again. Filters with a list of options are driven by the
 * choiceFilters table, the others by the switch in searchBody.
 */
#include "social/search/searchfilter.h"

#include "core/publicdata/birthdate.h"
#include "core/publicdata/irandata.h"
#include "core/publicdata/publicprofiledata.h"
#include "core/publicdata/tags.h"
#include "core/text/fa.h"

using core::Fa::faConvert;

namespace social {

namespace {

constexpr int maxNameLength = 15;

struct ChoiceFilter {
    Filter filter;
    const char *key;
    QStringList core::ProfileOptions::*options;
    const char *notChosen;
};

// A row here is enough to give a filter its options, its check for a missing choice and its
// request body. The member pointer picks the option list out of ProfileOptions.
constexpr ChoiceFilter choiceFilters[] = {
    {Filter::Gender, "Gender", &core::ProfileOptions::Gender, "جنسیت رو انتخاب کنید"},
    {Filter::Job, "Job", &core::ProfileOptions::Job, "شغل رو انتخاب کنید"},
    {Filter::Education, "Education", &core::ProfileOptions::Education, "تحصیلات رو انتخاب کنید"},
    {Filter::Relationship, "Relationship", &core::ProfileOptions::Relationship, "تاهل رو انتخاب کنید"},
};

const ChoiceFilter *choiceFilter(Filter filter)
{
    const auto found = std::ranges::find(choiceFilters, filter, &ChoiceFilter::filter);
    // Points into the constant table, so the result stays valid. Null means that the filter has no
    // options to choose from.
    return found == std::end(choiceFilters) ? nullptr : found;
}

QString ReplaceAllWhiteSpaces(QString text)
{
    return text.removeIf([](QChar c) { return c.isSpace(); });
}

ProfileSearchFilter published(const char *key, const QString &value)
{
    // The user name and the tags are not set here and stay empty.
    return {.tblFilter_TableTitle = core::publicDataTitle, .tblFilter_Key = key, .tblFilter_Value = value};
}

} // namespace

QStringList filterCaptions()
{
    // The position of a caption is cast to Filter, so both lists must keep the same order:
    // position 6 is BirthYear. The crowned captions are the last four, which are the filters that
    // usesOwnData accepts.
    return {"همه‌ی بازیکن‌ها",
            "اسم",
            "جنسیت",
            "شغل",
            "تحصیلات",
            "وضعیت تاهل",
            "هم‌سن‌های من 👑",
            "علاقه‌های مشترک 👑",
            "هم‌استانی‌ها 👑",
            "همشهری‌ها 👑"};
}

QStringList optionsOf(Filter filter)
{
    const ChoiceFilter *choice = choiceFilter(filter);
    return choice ? core::profileOptions().*choice->options : QStringList();
}

QString formProblem(const SearchForm &form)
{
    // Whitespace is not counted, so 15 letters with spaces between them pass and 16 letters do
    // not. The name is sent with its spaces all the same.
    if (form.filter == Filter::Name && ReplaceAllWhiteSpaces(form.name).size() > maxNameLength)
        return "اسم ورودی بیشتر از 15 حرف نباشه";
    const ChoiceFilter *choice = choiceFilter(form.filter);
    // Position 0 is the placeholder at the head of the options, so it counts as nothing chosen.
    return choice && form.choice == 0 ? choice->notChosen : "";
}

QString ownDataProblem(Filter filter, const core::DataKeeper &own)
{
    if (filter == Filter::BirthYear && own.Profile.Age_Year == 0)
        return "اول تاریخ تولدت رو تو پروفایلت بزن، بعد بیا!";
    if (filter == Filter::Tags && own.Listtags.isEmpty())
        return "اول علاقه مندیاتو تو پروفایلت بزن، بعد بیا!";
    if (filter == Filter::Province && own.Profile.Province == 0)
        return "اول استان محل زندگیتو تو پروفایل بزن، بعدا بیا!";
    if (filter == Filter::City && own.Profile.Province == 0)
        return "اول شهر محل زندگیتو تو پروفایل بزن، بعدا بیا!";
    return {};
}

ProfileSearchFilter searchBody(const SearchForm &form, const core::DataKeeper &own)
{
    // Filters with options return here, which leaves None as the filter that reaches the default
    // below and gets an empty record.
    if (const ChoiceFilter *choice = choiceFilter(form.filter))
        return published(choice->key, faConvert(optionsOf(form.filter).value(form.choice)));

    const core::Profile &profile = own.Profile;
    switch (form.filter) {
    case Filter::Name:
        // A name of nothing but spaces is sent as no name at all.
        return {.tblFilter_Username = form.name.trimmed().isEmpty() ? QString() : form.name};
    case Filter::BirthYear:
        return published("Age_Year", QString::number(core::birthdate::yearAt(profile.Age_Year)));
    case Filter::Tags:
        return {.tblFilter_TableTitle = core::tagDataTitle,
                .tblFilter_Tags = platform::toJsonText(own.Listtags)};
    case Filter::Province:
        return published("Province", faConvert(core::IranData::provinceAt(profile.Province).name));
    case Filter::City:
        return published("City", faConvert(core::IranData::cityAt(profile.Province, profile.newCity)));
    default:
        return {};
    }
}

} // namespace social

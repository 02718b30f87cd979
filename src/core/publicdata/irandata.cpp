/*
 * Loads the province table on first use and looks up provinces and cities by position.
 */
#include "core/publicdata/irandata.h"

#include "platform/content.h"

namespace core::IranData {

const QList<Province> &ProvincesAndCities()
{
    static const auto table = platform::loadContent<QList<Province>>("tables/provinces.json");
    return table;
}

const Province &provinceAt(int province)
{
    return platform::entryAt(ProvincesAndCities(), province);
}

// A city position counts within its province, so it means nothing without one.
const QString &cityAt(int province, int city)
{
    return platform::entryAt(provinceAt(province).cities, city);
}

} // namespace core::IranData

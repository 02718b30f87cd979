/*
 * Looks settings up by name, first in the environment and then in a table of defaults that is
 * compiled in.
 */
#include "wire/settings.h"

#include "wire/text.h"

#include <cstdlib>
#include <map>

namespace wire {

namespace {

std::string configuredDefault(const char *name)
{
    static const std::map<std::string_view, std::string_view> defaults{
#include "settingdefaults.inc"
    };
    // A name that is not in the table throws std::out_of_range.
    return std::string(defaults.at(name));
}

} // namespace

std::string textSetting(const char *name)
{
    const char *value = std::getenv(name);
    // A variable that is set but empty still counts, and hides the default.
    return value ? value : configuredDefault(name);
}

int numberSetting(const char *name)
{
    return parseInt(textSetting(name)).value_or(parseInt(configuredDefault(name)).value_or(0));
}

} // namespace wire

/*
 * Loads the option captions once, on first use, and shares that one copy.
 */
#include "core/publicdata/publicprofiledata.h"

#include "platform/content.h"

namespace core {

const ProfileOptions &profileOptions()
{
    static const auto options = platform::loadContent<ProfileOptions>("tables/profile_options.json");
    return options;
}

} // namespace core

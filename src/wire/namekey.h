#pragma once

#include <string>
#include <string_view>

namespace wire {

/// The form in which two names that the game draws alike are one. Invisible marks go, every run of space
/// becomes one space and is trimmed, Arabic letter forms become Persian, every digit becomes ASCII, and case
/// is folded. Bytes that are not UTF-8 stay as they are.
std::string nameKey(std::string_view name);

} // namespace wire

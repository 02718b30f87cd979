#pragma once

#include <string>
#include <string_view>

namespace wire {

/// The form in which two names that the game draws alike are one: their fold (wire::fold), with every run
/// of space as one, trimmed.
std::string nameKey(std::string_view name);

/// The same with case folded first (Case::FoldedFirst), in which names that only differ in case are one. A
/// name is another's if either key is theirs.
std::string caselessNameKey(std::string_view name);

/// Whether a name holds a letter or a digit that draws, so that others can see it.
bool holdsVisibleLetter(std::string_view name);

} // namespace wire

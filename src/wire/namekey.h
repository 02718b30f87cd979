#pragma once

#include <string>
#include <string_view>

namespace wire {

/// The form in which two names that the game draws alike are one: the confusable skeleton of Unicode's
/// security mechanisms, taken after compatibility folding and case folding, with every decimal digit as
/// ASCII, Persian letters as they are read, tatweel and the marks over letters dropped (but hamza and madda,
/// which make letters of their own), characters that draw nothing as a space, and every run of space as one,
/// trimmed.
std::string nameKey(std::string_view name);

/// Whether a name holds a letter or a digit that draws, so that others can see it.
bool holdsVisibleLetter(std::string_view name);

} // namespace wire

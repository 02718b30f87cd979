#pragma once

#include <optional>

namespace wire {

/// The letter that a Persian reader takes `c` for, where loose typing or an Arabic keyboard gives another:
/// yeh for the Arabic yeh and alef maksura, keheh for the Arabic kaf, heh for ae, heh goal and heh
/// doachashmee. Nothing for tatweel, which only stretches the line between two joined letters. Any other `c`
/// as it is.
std::optional<char32_t> persianLetter(char32_t c);

} // namespace wire

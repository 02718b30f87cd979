#pragma once

#include <QString>

namespace social {

inline constexpr int foundingLevel = 4;
inline constexpr int foundingPrice = 250;
inline constexpr int joiningLevel = 2;
inline constexpr int joiningPrice = 50;

/// Without its white space.
QString ReplaceAllWhiteSpaces(const QString &text);

/// Why a typed clan name is refused, or nothing.
QString nameRefusal(const QString &typed);

} // namespace social

#pragma once

#include <QString>

// Rules for typed names and codes, in which white space does not count.
namespace core {

QString ReplaceAllWhiteSpaces(const QString &text);

/// The toast for a display name that is too short or too long, or null.
const char *nameLengthError(const QString &name);

} // namespace core

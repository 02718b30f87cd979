#pragma once

#include <QString>

namespace core {

/// The form in which texts are filtered: lower case, Persian letters as names read them
/// (wire::persianLetter), no hidden characters, runs cut to two, and letters that were spaced apart joined
/// up. Sprite tags stay whole.
QString Normalize(const QString &text);

/// Keeps only the characters that chat allows, and at most three equal ones in a row.
QString RemoveInvalidUnicode(QString input);

} // namespace core

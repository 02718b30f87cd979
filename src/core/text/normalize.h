#pragma once

#include <QList>
#include <QString>

namespace core {

/// The form in which texts are filtered: lower case, Persian letters as names read them
/// (wire::persianLetter), no hidden characters, runs cut to two, and letters that were spaced apart joined
/// up. Sprite tags stay whole.
QString Normalize(const QString &text);
/// The same, and for each unit of the result the index in `text` of the character it comes from.
QString Normalize(const QString &text, QList<qsizetype> &origins);

/// Keeps only the characters that chat allows, and at most three equal ones in a row.
QString RemoveInvalidUnicode(QString input);

} // namespace core

#pragma once

#include "wire/fold.h"

#include <QList>
#include <QString>

#include <vector>

namespace core {

/// The form in which names and messages are sent: lower case, Persian letters as names read them
/// (wire::persianLetter), no hidden characters, runs cut to two, and letters that were spaced apart joined
/// up. Sprite tags stay whole.
QString Normalize(const QString &text);

/// The form in which the word filter reads a text: its fold (wire::fold), which reads look-alike letters
/// of other scripts and compatibility forms as the letters they draw, with the runs, spaced letters, sprite
/// tags and ends of Normalize. For each unit of the result, the span in `text` of the character it comes
/// from.
QString FilterForm(const QString &text, std::vector<wire::Span> *origins = nullptr);

/// Keeps only the characters that chat allows, and at most three equal ones in a row.
QString RemoveInvalidUnicode(QString input);

} // namespace core

/*
 * Measures a typed name with its white space taken out and picks the error text when the length
 * falls outside 3 to 15.
 */
#include "core/text/typedtext.h"

namespace core {

namespace {

constexpr int minNameLetters = 3;
constexpr int maxNameLetters = 15;

} // namespace

QString ReplaceAllWhiteSpaces(const QString &text)
{
    // simplified() first turns tabs and line breaks into plain spaces, so removing ' ' is enough.
    return text.simplified().remove(' ');
}

const char *nameLengthError(const QString &name)
{
    const qsizetype letters = ReplaceAllWhiteSpaces(name).size();
    if (letters < minNameLetters)
        return "اسمت حداقل 3 حرف باشه";
    return letters > maxNameLetters ? "اسمت بیشتر از 15 حرف نباشه" : nullptr;
}

} // namespace core

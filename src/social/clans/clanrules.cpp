/*
 * Checks the length of a typed clan name without its white space, so spaces neither fill up a
 * short name nor count against a long one.
 */
#include "social/clans/clanrules.h"

#include <QRegularExpression>

namespace social {

QString ReplaceAllWhiteSpaces(const QString &text)
{
    static const QRegularExpression whiteSpace("\\s+");
    return QString(text).remove(whiteSpace);
}

QString nameRefusal(const QString &typed)
{
    constexpr int shortest = 3;
    constexpr int longest = 15;
    // "a b" counts 2 and is refused; "a b c" counts 3 and passes.
    const qsizetype letters = ReplaceAllWhiteSpaces(typed).size();
    if (letters < shortest)
        return "اسم گروه حداقل 3 حرف باشه";
    if (letters > longest)
        return "اسم گروه بیشتر از 15 حرف نباشه";
    return {};
}

} // namespace social

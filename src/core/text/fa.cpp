/*
 * Turns logical Persian text into shaped letters in visual order, and back. Both ways go line by
 * line through reordered() and keep ASCII digits while they do, since isFarsi() counts
 * Arabic-Indic digits as right-to-left and 12 would come out as 21. Shaping picks each letter's
 * form from one table, by whether the letter before joins on and whether a letter follows.
 */
#include "core/text/fa.h"

#include "ui/text/labeltext.h"

#include <QHash>

namespace core::Fa {

namespace {

struct Letter {
    char16_t base;
    char16_t isolated; ///< Followed in Unicode by the final form, then any initial and medial ones.
    // False for letters such as alef, which never connect to the one after them and have only two
    // forms.
    bool joinsNext;
};

// clang-format off
constexpr Letter persianLetters[] = {
    {0x0627, 0xFE8D, false}, {0x0622, 0xFE81, false}, {0x0628, 0xFE8F, true},  {0x067E, 0xFB56, true},
    {0x062A, 0xFE95, true},  {0x062B, 0xFE99, true},  {0x062C, 0xFE9D, true},  {0x0686, 0xFB7A, true},
    {0x062D, 0xFEA1, true},  {0x062E, 0xFEA5, true},  {0x062F, 0xFEA9, false}, {0x0630, 0xFEAB, false},
    {0x0631, 0xFEAD, false}, {0x0632, 0xFEAF, false}, {0x0698, 0xFB8A, false}, {0x0633, 0xFEB1, true},
    {0x0634, 0xFEB5, true},  {0x0635, 0xFEB9, true},  {0x0636, 0xFEBD, true},  {0x0637, 0xFEC1, true},
    {0x0638, 0xFEC5, true},  {0x0639, 0xFEC9, true},  {0x063A, 0xFECD, true},  {0x0641, 0xFED1, true},
    {0x0642, 0xFED5, true},  {0x06A9, 0xFB8E, true},  {0x06AF, 0xFB92, true},  {0x0644, 0xFEDD, true},
    {0x0645, 0xFEE1, true},  {0x0646, 0xFEE5, true},  {0x0648, 0xFEED, false}, {0x0647, 0xFEE9, true},
    {0x06CC, 0xFBFC, true},
};
constexpr Letter arabicLetters[] = {
    {0x064A, 0xFEF1, true},  {0x0629, 0xFE93, false}, {0x0649, 0xFEEF, false}, {0x0624, 0xFE85, false},
    {0x0623, 0xFE83, false}, {0x0625, 0xFE87, false}, {0x0643, 0xFED9, true},  {0x0626, 0xFE89, true},
};
// clang-format on

struct Forms {
    std::array<char16_t, 4> glyphs; ///< Alone, final, initial, medial.
    bool joinsNext = false;
};

const QHash<char16_t, Forms> &charStorage()
{
    static const auto table = [] {
        QHash<char16_t, Forms> forms;
        const auto add = [&](const Letter &letter, char16_t alone) {
            Forms entry{.joinsNext = letter.joinsNext};
            // A joining letter has four consecutive forms: 0xFE8F gives 0xFE8F to 0xFE92. Any
            // other has two, which form % 2 repeats: 0xFE8D gives 0xFE8D, 0xFE8E, 0xFE8D, 0xFE8E.
            for (int form = 0; form < 4; ++form)
                entry.glyphs[form] = letter.isolated + (letter.joinsNext ? form : form % 2);
            // Stored before glyphs[0] changes, so an isolated form in the input is shaped like its
            // base letter but stays itself when alone.
            forms[letter.isolated] = entry;
            entry.glyphs[0] = alone;
            forms[letter.base] = entry;
        };
        for (const Letter &letter : persianLetters)
            add(letter, letter.base);
        for (const Letter &letter : arabicLetters)
            add(letter, letter.isolated);
        return forms;
    }();
    return table;
}

/// Reverses a line, except within each run of characters that are not right-to-left. It is its own inverse.
template <typename Shape>
QString reordered(QStringView line, Shape shape)
{
    QString result;
    // Where the next character goes in the run at the front. With X and Y as right-to-left
    // letters, "XabY" grows as X, aX, abX, YabX.
    qsizetype runLength = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isFarsi(line[i].unicode())) {
            result.prepend(QChar(shape(i)));
            runLength = 0;
        } else {
            result.insert(runLength++, line[i]);
        }
    }
    return result;
}

QStringList linesOf(const QString &text)
{
    // The pair must go first, or it would count as two breaks. One final break adds no line, and
    // empty text gives no lines at all.
    QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString faConvert(const QString &text)
{
    QStringList lines = linesOf(text);
    for (QString &line : lines)
        line = faConvertLine(line);
    return ui::withArabicDigits(lines.join('\n'));
}

QString faConvertLine(QStringView line)
{
    const auto at = [line](qsizetype i) { return i >= 0 && i < line.size() ? line[i].unicode() : u'\0'; };
    return reordered(line, [&](qsizetype i) { return convertChar(at(i - 1), at(i), at(i + 1)); });
}

char16_t convertChar(char16_t prev, char16_t curr, char16_t next)
{
    const auto &letters = charStorage();
    if (!letters.contains(curr))
        return curr;
    // A beh between two behs gets 1 + 2 = 3, its medial 0xFE92. An alef there also gets 3, where
    // the table holds its final 0xFE8E.
    return letters[curr].glyphs[(letters.value(prev).joinsNext ? 1 : 0) + (letters.contains(next) ? 2 : 0)];
}

bool isFarsi(char16_t c)
{
    // Leaves out 0xFB50 to 0xFDFF, where shaped peh and gaf lie, so toLogical() must unshape its
    // text before it reorders.
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFE70 && c <= 0xFEFF);
}

QString toLogical(const QString &visual)
{
    // A ligature stands for two letters, which must come out in visual order like the rest.
    QString plain;
    for (const QChar c : visual) {
        const char16_t code = c.unicode();
        // Lam-alef, 0xFEFB, unshapes to 0x0644 0x0627 and is reversed to 0x0627 0x0644, which the
        // reordering below turns back.
        QString letters = code >= 0x0660 && code <= 0x0669 ? QString::number(code - 0x0660) : unshaped(c);
        std::ranges::reverse(letters);
        plain += letters;
    }
    QStringList lines = linesOf(plain);
    for (QString &line : lines)
        line = reordered(line, [&line](qsizetype i) { return line.at(i).unicode(); });
    return lines.join('\n');
}

QString unshaped(const QString &text)
{
    QString plain;
    for (const QChar c : text) {
        // Only presentation forms are normalized; over the whole text, form KC would also rewrite
        // others, such as a superscript 2 to a plain one.
        const bool shaped = (c.unicode() >= 0xFB50 && c.unicode() <= 0xFDFF) ||
                            (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFC);
        plain += shaped ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    }
    return plain;
}

} // namespace core::Fa

/*
 * Finds the picture file for an emoji or a sprite tag, and resolves or adds backslash escapes.
 * Both lookups reduce their input to hexadecimal code points without variation selectors and ask
 * the same table, which is filled from the emoji folder at the first lookup.
 */
#include "ui/text/emojiresolver.h"

#include "platform/content.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace ui::EmojiResolver {

namespace {

constexpr char32_t variationSelector = 0xFE0F;
constexpr char32_t keycap = 0x20E3;

/// From a name without variation selectors, which writers leave out at will, to the file's name.
const QHash<QString, QString> &sprites()
{
    static const auto table = [] {
        QHash<QString, QString> names;
        for (QDirIterator files(platform::resourcePath("emoji"), QDir::Files); files.hasNext();) {
            const QString name = files.nextFileInfo().completeBaseName();
            // A file named "2764-fe0f" is entered under "2764", while the value keeps the full
            // name that filePath() needs.
            names.insert(QString(name).remove("-fe0f"), name);
        }
        return names;
    }();
    return table;
}

std::optional<QChar> hexEscape(QStringView text, qsizetype &position, int length)
{
    // Checked beforehand because toUShort() would also accept a sign or a "0x" prefix.
    static const QRegularExpression hexDigits("\\A[0-9a-fA-F]+\\z");
    const QString digits = text.mid(position, length).toString();
    // This may step past the end of a short text, but the size check then fails and SafeUnescape()
    // stops reading.
    position += length;
    if (digits.size() != length || !hexDigits.match(digits).hasMatch())
        return std::nullopt;
    // Yields one UTF-16 unit, so a character above U+FFFF takes two escapes, one for each
    // surrogate.
    return QChar(digits.toUShort(nullptr, 16));
}

/// Reads what follows a backslash.
std::optional<QChar> readEscape(QStringView text, qsizetype &position)
{
    if (position >= text.size())
        return std::nullopt;
    const QChar c = text[position++];
    if (c == 'u' || c == 'x')
        return hexEscape(text, position, c == 'u' ? 4 : 2);
    // The two strings run in parallel: "n" has index 4 in the first, and the line feed has index 4
    // in the second.
    if (const qsizetype known = QStringView(u"abefnrtv").indexOf(c); known >= 0)
        return QChar(u"\a\b\x1B\f\n\r\t\v"[known]);
    // Punctuation, the backslash included, stands for itself. Any other letter, digit or
    // underscore makes the escape a broken one.
    return c.isLetterOrNumber() || c == '_' ? std::nullopt : std::optional(c);
}

} // namespace

// A keycap starts with a plain digit or sign, so it is let through by its last unit: "1", U+FE0F,
// U+20E3 is looked up as "31-20e3".
QString spriteName(QStringView emoji)
{
    // Below the arrows lie letters and signs such as ©, which are text even where a picture exists.
    if (emoji.isEmpty() || (emoji.front().unicode() < 0x2190 && emoji.back().unicode() != keycap))
        return {};
    QStringList codes;
    for (const char32_t code : emoji.toUcs4()) {
        if (code != variationSelector)
            codes << QString::number(code, 16);
    }
    return sprites().value(codes.join('-'));
}

QString spriteNameInTag(QStringView tag)
{
    static const QRegularExpression form(R"re(\A<sprite="[^"<>]*" name="([0-9a-f-]+)">\z)re");
    return sprites().value(form.match(tag.toString()).captured(1).remove("-fe0f"));
}

QString filePath(const QString &spriteName)
{
    return platform::resourcePath("emoji/" + spriteName + ".webp");
}

QString SafeUnescape(const QString &text)
{
    QString resolved;
    for (qsizetype position = 0; position < text.size();) {
        const QChar c = text[position++];
        const std::optional<QChar> meant = c == '\\' ? readEscape(text, position) : c;
        if (!meant)
            return text;
        resolved += *meant;
    }
    return resolved;
}

QString Escape(const QString &text)
{
    // Doubling backslashes is enough, since SafeUnescape() copies all other characters as they
    // are.
    return QString(text).replace('\\', "\\\\");
}

bool IsLegalUnicode(const QString &text)
{
    return !text.isEmpty() && text.isValidUtf16();
}

} // namespace ui::EmojiResolver

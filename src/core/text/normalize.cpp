#include "core/text/normalize.h"

#include "wire/persian.h"

#include <QList>

#include <algorithm>
#include <numeric>

namespace core {

namespace {

constexpr int longestNormalRun = 2;
constexpr int longestChatRun = 3;

/// The length of the sprite tag that the text begins with, or 0.
qsizetype spriteTagLength(QStringView text)
{
    return text.startsWith(u"<sprite") ? text.indexOf(u'>') + 1 : 0;
}

/// The letter as names compare it, or nothing for one that stands for no letter. Each letter that this
/// changes is one code unit, and so is the letter it becomes.
std::optional<QChar> persianForm(QChar c)
{
    const std::optional<char32_t> letter = wire::persianLetter(c.unicode());
    return letter ? std::optional(QChar(char16_t(*letter))) : std::nullopt;
}

bool isHidden(std::optional<QChar> c)
{
    if (!c)
        return true;
    const QChar::Category category = c->category();
    return category == QChar::Mark_NonSpacing || category == QChar::Other_Control ||
           category == QChar::Other_Format;
}

bool separatesSingleLetters(QStringView text, qsizetype i)
{
    return text[i] == u' ' && i >= 2 && i + 2 < text.size() && text[i - 1].isLetter() &&
           text[i + 1].isLetter() && text[i - 2] == u' ' && text[i + 2] == u' ';
}

bool isAllowedInChat(char32_t c)
{
    constexpr std::u32string_view punctuation = U" .,!?@#$%&*()[]{}<>+-=/\\|_:;\"'";
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {'0', '9'},       {'A', 'Z'},         {'a', 'z'},         {0x0600, 0x06ff},
        {0x2702, 0x27b0}, {0x1f300, 0x1f64f}, {0x1f900, 0x1faff},
    };
    return punctuation.find(c) != punctuation.npos ||
           std::ranges::any_of(ranges, [c](auto range) { return range.first <= c && c <= range.second; });
}

/// Lower case, and the index in `text` of the character that each unit comes from. A few letters change
/// length in lower case, so that is done a character at a time wherever the whole would differ.
QString lowered(const QString &text, QList<qsizetype> &origins)
{
    QString lower = text.toLower();
    if (lower.size() == text.size()) {
        origins.resize(text.size());
        std::iota(origins.begin(), origins.end(), 0);
        return lower;
    }
    lower.clear();
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString piece = text.sliced(i, pair ? 2 : 1).toLower();
        lower += piece;
        origins.insert(origins.size(), piece.size(), i);
        i += pair ? 2 : 1;
    }
    return lower;
}

bool isGeometricShape(char32_t c)
{
    return c >= 0x25a0 && c <= 0x25ff;
}

} // namespace

QString Normalize(const QString &text)
{
    QList<qsizetype> origins;
    return Normalize(text, origins);
}

QString Normalize(const QString &text, QList<qsizetype> &origins)
{
    QList<qsizetype> lowerOrigins;
    const QString lower = lowered(text, lowerOrigins);
    QString result;
    result.reserve(lower.size());
    QList<qsizetype> kept;
    kept.reserve(lower.size());
    QChar last;
    int run = 0;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const std::optional<QChar> form = persianForm(lower[i]);
        const QChar c = form.value_or(QChar());
        const QStringView rest = QStringView(lower).sliced(i);
        if (c == u'\n' || c == u'\r') {
            last = u'\n';
            result += last;
            kept += lowerOrigins[i];
        } else if (const qsizetype length = spriteTagLength(rest)) {
            result += rest.first(length);
            kept += lowerOrigins.sliced(i, length);
            i += length - 1;
        } else if (!isHidden(form) && !separatesSingleLetters(lower, i)) {
            run = c == last ? run + 1 : 1;
            last = c;
            if (run <= longestNormalRun) {
                result += c;
                kept += lowerOrigins[i];
            }
        }
    }
    // Trimmed as QString::trimmed() trims, with the origins to match.
    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && result[begin].isSpace())
        ++begin;
    while (end > begin && result[end - 1].isSpace())
        --end;
    origins = kept.sliced(begin, end - begin);
    return result.sliced(begin, end - begin);
}

QString RemoveInvalidUnicode(QString input)
{
    input.replace("\r\n", "\n");
    for (const QChar lineEnd : {u'\r', u'\u2028', u'\u2029'})
        input.replace(lineEnd, u'\n');

    QString result;
    result.reserve(input.size());
    char32_t last = 0;
    int run = 0;
    for (const char32_t c : input.toUcs4()) {
        if (isGeometricShape(c))
            continue;
        run = c == last && c != ' ' && c != '\n' ? run + 1 : 1;
        if (run <= longestChatRun && (c == '\n' || isAllowedInChat(c))) {
            result += QStringView(QChar::fromUcs4(c));
            last = c;
        }
    }
    return result;
}

} // namespace core

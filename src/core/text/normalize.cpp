#include "core/text/normalize.h"

#include "wire/fold.h"
#include "wire/persian.h"

#include <QList>

#include <algorithm>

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

bool isGeometricShape(char32_t c)
{
    return c >= 0x25a0 && c <= 0x25ff;
}

/// A unit as Normalize reads it: the letter as names compare it, or nothing for one that is hidden.
std::optional<QChar> readPersian(QChar unit)
{
    const std::optional<QChar> form = persianForm(unit);
    return isHidden(form) ? std::nullopt : form;
}

/// The steps of Normalize after lower case: line ends, sprite tags kept whole, each other unit as `read`
/// reads it, letters that were spaced apart joined up, runs cut to two, and the ends trimmed. `kept` gets
/// the index in `text` of each unit of the result.
template <typename Read>
QString shaped(const QString &text, Read read, QList<qsizetype> &kept)
{
    QString result;
    result.reserve(text.size());
    kept.clear();
    kept.reserve(text.size());
    QChar last;
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).sliced(i);
        if (text[i] == u'\n' || text[i] == u'\r') {
            last = u'\n';
            result += last;
            kept += i;
        } else if (const qsizetype length = spriteTagLength(rest)) {
            result += rest.first(length);
            for (qsizetype at = i; at < i + length; ++at)
                kept += at;
            i += length - 1;
        } else if (const std::optional<QChar> c = read(text[i]); c && !separatesSingleLetters(text, i)) {
            run = *c == last ? run + 1 : 1;
            last = *c;
            if (run <= longestNormalRun) {
                result += *c;
                kept += i;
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
    kept = kept.sliced(begin, end - begin);
    return result.sliced(begin, end - begin);
}

} // namespace

QString Normalize(const QString &text)
{
    QList<qsizetype> kept;
    return shaped(text.toLower(), readPersian, kept);
}

QString FilterForm(const QString &text, std::vector<wire::Span> *origins)
{
    std::vector<wire::Span> foldOrigins;
    const std::u16string folded = wire::fold(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())),
        origins ? &foldOrigins : nullptr);
    QList<qsizetype> kept;
    // The fold has read the letters already, and keeps the marks that tell its letters apart. A capital I
    // folds as the l that it draws, and a small i does not, so the filter reads the two as one whatever the
    // case.
    const auto read = [](QChar c) { return std::optional(c == u'i' ? QChar(u'l') : c); };
    const QString result = shaped(QString::fromUtf16(folded.data(), qsizetype(folded.size())), read, kept);
    if (origins) {
        origins->resize(std::size_t(kept.size()));
        std::ranges::transform(kept, origins->begin(),
                               [&](qsizetype at) { return foldOrigins[std::size_t(at)]; });
    }
    return result;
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

#include "ui/text/labeltext.h"

#include "ui/text/emojiresolver.h"
#include "ui/text/texttruncator.h"

#include <QLocale>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace ui {

namespace {

struct Replacement {
    qsizetype length = 0;
    QString markup;
};

Replacement emojiPicture(const QString &sprite, qsizetype length, int size)
{
    if (sprite.isEmpty())
        return {};
    const QString image = R"(<img src="image://emoji/%1" width="%2" height="%2" align="middle">)";
    return {length, image.arg(sprite).arg(size)};
}

Replacement tagAt(const QString &text, qsizetype position, const MarkupOptions &options)
{
    static const QRegularExpression colorTag(R"(\G(?:<color=(#[0-9a-fA-F]{6})>|</color>))");
    if (const auto tag = colorTag.match(text, position); options.colorTags && tag.hasMatch())
        return {tag.capturedLength(),
                tag.hasCaptured(1) ? "<font color=\"" + tag.captured(1) + "\">" : QString("</font>")};

    const qsizetype length = TextTruncator::StartsWithSpriteTag(text, position);
    return emojiPicture(EmojiResolver::spriteNameInTag(QStringView(text).mid(position, length)), length,
                        options.emojiSize);
}

// The stars of a masked word included: joined to a Latin word, they read in its place.
bool isAddressCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || QStringView(u".:/@_-?=&%#+~*").contains(c));
}

bool isJoiner(QChar c)
{
    return c == QChar(0x200C) || c == QChar(0x200D);
}

bool keepsLatinDigits(QStringView word)
{
    static const QRegularExpression address(R"(^\d{1,3}(?:\.\d{1,3}){3}(?::\d+)?/?$)");
    return std::ranges::any_of(word, [](QChar c) { return c.isLetter(); }) || address.match(word).hasMatch();
}

QChar withPersianDigit(QChar c)
{
    if (c >= '0' && c <= '9')
        return QChar(0x06F0 + c.unicode() - '0');
    if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
        return QChar(0x06F0 + c.unicode() - 0x0660);
    return c;
}

bool mayNeedMarkup(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) { return c == '<' || c.unicode() >= 0x20E3; });
}

/// Where each line starts, as a label lays its plain text out; empty where a line is wider than `width`.
QList<qsizetype> lineStarts(QString text, const QFont &font, double width, QTextOption::WrapMode wrap)
{
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<qsizetype> starts;
    bool wide = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wide = wide || line.naturalTextWidth() > width + 0.5;
        starts.append(line.textStart());
    }
    layout.endLayout();
    return wide ? QList<qsizetype>() : starts;
}

// As Qt's elide: the font's own ellipsis where it has one, else three of its stops, joined to a letter that
// would join what follows it.
QString cutMark(const QString &text, qsizetype at, const QFont &font)
{
    QString mark = QRawFont::fromFont(font).supportsCharacter(QChar(0x2026)) ? QString(QChar(0x2026)) : "...";
    while (at < text.size() && text[at].category() == QChar::Mark_NonSpacing)
        ++at;
    if (at < text.size() && text[at].joiningType() != QChar::Joining_None &&
        text[at].joiningType() != QChar::Joining_Transparent)
        mark.prepend(QChar(0x200D));
    return mark;
}

} // namespace

QString withArabicDigits(QString text)
{
    for (QChar &c : text) {
        if (c >= '0' && c <= '9')
            c = QChar(0x0660 + c.unicode() - '0');
    }
    return text;
}

QString grouped(qint64 number)
{
    return QLocale(QLocale::English).toString(number);
}

QString shownText(const QString &text, bool latinDigits)
{
    const auto digit = [latinDigits](QChar c) { return latinDigits ? c : withPersianDigit(c); };
    QString shown;
    shown.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        // A joiner between two of its characters, as a masked word may leave, stays inside the word.
        while (end < text.size() && (isAddressCharacter(text[end]) ||
                                     (end > start && isJoiner(text[end]) && end + 1 < text.size() &&
                                      isAddressCharacter(text[end + 1]))))
            ++end;
        // A stop or a question mark after a word ends the sentence, so it stays with the sentence.
        while (end > start && QStringView(u".:?").contains(text[end - 1]))
            --end;
        if (end == start) {
            shown += digit(text[start++]);
            continue;
        }
        const QStringView word = QStringView(text).sliced(start, end - start);
        if (!keepsLatinDigits(word))
            std::ranges::transform(word, std::back_inserter(shown), digit);
        else if (std::ranges::all_of(word, [](QChar c) { return c.isLetterOrNumber(); }))
            shown += word;
        // Isolated left to right: otherwise the slashes, dots and signs at its ends take the direction of
        // the right-to-left line around them, and are drawn at its other end.
        else
            shown += QChar(0x2066) + word.toString() + QChar(0x2069);
        start = end;
    }
    return shown;
}

QString cutToLines(const QString &shown, const QFont &font, double width, int lines,
                   QTextOption::WrapMode wrap)
{
    const QList<qsizetype> starts = lineStarts(shown, font, width, wrap);
    if (width <= 0 || lines < 1 || starts.size() <= lines)
        return shown;
    const auto cutAt = [&](qsizetype at) { return shown.first(at) + cutMark(shown, at, font); };
    const auto fits = [&](qsizetype at) {
        const qsizetype laid = lineStarts(cutAt(at), font, width, wrap).size();
        return laid > 0 && laid <= lines;
    };
    // The lines above the last are kept whole; the last keeps what fits before the mark.
    QList<qsizetype> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    graphemes.setPosition(starts[lines - 1]);
    for (qsizetype at = starts[lines - 1]; at >= 0 && at < shown.size(); at = graphemes.toNextBoundary())
        ends.append(at);
    const auto last = std::ranges::partition_point(ends, fits);
    return cutAt(last == ends.begin() ? ends.front() : *(last - 1));
}

QString toMarkup(const QString &text, const MarkupOptions &options)
{
    if (!mayNeedMarkup(text))
        return {};

    QString markup;
    QString words;
    // Shown digits depend on the word around them, so each stretch between pictures and tags is shown whole.
    QString stretch;
    const auto endStretch = [&] {
        markup += shownText(stretch, options.latinDigits).toHtmlEscaped();
        stretch.clear();
    };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype position = 0; position < text.size();) {
        characters.setPosition(position);
        const QString character = text.mid(position, characters.toNextBoundary() - position);
        const Replacement replacement = character == '<' ? tagAt(text, position, options)
                                                         : emojiPicture(EmojiResolver::spriteName(character),
                                                                        character.size(), options.emojiSize);
        if (replacement.length > 0) {
            endStretch();
            markup += replacement.markup;
            position += replacement.length;
        } else {
            stretch += character;
            words += character;
            position += character.size();
        }
    }
    endStretch();
    if (words.size() == text.size())
        return {};
    return "<span style=\"white-space: pre-wrap\">" + markup + "</span>";
}

} // namespace ui

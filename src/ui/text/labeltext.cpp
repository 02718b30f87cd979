#include "ui/text/labeltext.h"

#include "ui/text/emojiresolver.h"
#include "ui/text/texttruncator.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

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

bool isAddressCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || QStringView(u".:/@_-?=&%#+~").contains(c));
}

bool keepsLatinDigits(QStringView word)
{
    static const QRegularExpression address(R"(^\d{1,3}(?:\.\d{1,3}){3}(?::\d+)?/?$)");
    return std::ranges::any_of(word, [](QChar c) { return c.isLetter(); }) || address.match(word).hasMatch();
}

bool mayNeedMarkup(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) { return c == '<' || c.unicode() >= 0x20E3; });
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

QString withShownDigits(QString text)
{
    const auto persian = [](QChar &c) {
        if (c >= '0' && c <= '9')
            c = QChar(0x06F0 + c.unicode() - '0');
        else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(0x06F0 + c.unicode() - 0x0660);
    };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && isAddressCharacter(text[end]))
            ++end;
        if (end == start) {
            persian(text[start++]);
            continue;
        }
        if (!keepsLatinDigits(QStringView(text).sliced(start, end - start)))
            std::for_each(text.begin() + start, text.begin() + end, persian);
        start = end;
    }
    return text;
}

QString toMarkup(const QString &text, const MarkupOptions &options)
{
    if (!mayNeedMarkup(text))
        return {};

    // Shown digits depend on the word around them, so they are chosen for the whole text at once.
    const QString shown = options.latinDigits ? text : withShownDigits(text);
    QString markup;
    QString words;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype position = 0; position < text.size();) {
        characters.setPosition(position);
        const QString character = text.mid(position, characters.toNextBoundary() - position);
        const Replacement replacement = character == '<' ? tagAt(text, position, options)
                                                         : emojiPicture(EmojiResolver::spriteName(character),
                                                                        character.size(), options.emojiSize);
        if (replacement.length > 0) {
            markup += replacement.markup;
            position += replacement.length;
        } else {
            markup += QStringView(shown).sliced(position, character.size()).toString().toHtmlEscaped();
            words += character;
            position += character.size();
        }
    }
    if (words.size() == text.size())
        return {};
    return "<span style=\"white-space: pre-wrap\">" + markup + "</span>";
}

} // namespace ui

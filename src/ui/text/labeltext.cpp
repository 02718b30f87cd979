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

QString withPersianDigits(QString text)
{
    for (QChar &c : text) {
        if (c >= '0' && c <= '9')
            c = QChar(0x06F0 + c.unicode() - '0');
        else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(0x06F0 + c.unicode() - 0x0660);
    }
    return text;
}

QString toMarkup(const QString &text, const MarkupOptions &options)
{
    if (!mayNeedMarkup(text))
        return {};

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
            markup += (options.latinDigits ? character : withPersianDigits(character)).toHtmlEscaped();
            words += character;
            position += character.size();
        }
    }
    if (words.size() == text.size())
        return {};
    return "<span style=\"white-space: pre-wrap\">" + markup + "</span>";
}

} // namespace ui

#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

namespace ui {

/// ASCII digits become U+0660 to U+0669.
QString withArabicDigits(QString text);

/// As every label shows text. ASCII and Arabic-Indic digits become the Persian U+06F0 to U+06F9, unless
/// `latinDigits`, except within a word that is an address, an e-mail, a code or a link: a run of ASCII
/// letters, digits, the punctuation of addresses and the stars of a masked word, joiners between them
/// included, that holds a Latin letter, or is a numeric IPv4 address.
/// Such a word, a Latin name such as "liker00" included, reads the same on every screen; one that holds
/// punctuation is isolated left to right, so that its punctuation stays where it is written.
QString shownText(const QString &text, bool latinDigits = false);

/// `shown` as a label of `width` that wraps it draws it on at most `lines` lines, what overflows cut at the
/// end of the last with the mark that Qt's own elide draws. Qt lays a line that it cuts out again on its own,
/// which loses the isolates and the direction of the text above it; this cut is laid out whole, with the
/// lines above.
QString cutToLines(const QString &shown, const QFont &font, double width, int lines,
                   QTextOption::WrapMode wrap);

/// With a comma between each three digits, as every price, balance, score and count shows.
QString grouped(qint64 number);

/// Between first-strong isolate marks, so that neither the text nor what surrounds it is reordered.
inline QString isolated(const QString &text)
{
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

struct MarkupOptions {
    bool latinDigits = false;
    bool colorTags = false; ///< Only for the game's own texts.
    int emojiSize = 20;
};

/// Rich text in which known emoji are pictures and all else is escaped. Empty when plain text will do.
QString toMarkup(const QString &text, const MarkupOptions &options);

} // namespace ui

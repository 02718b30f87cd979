#pragma once

#include <QQuickItem>

namespace test {

/// The topmost visible item below `root` that matches.
QQuickItem *topmost(QQuickItem &root, const std::function<bool(QQuickItem &)> &matches);

/// The topmost visible label below `root` that shows `value`.
QQuickItem *labelWith(QQuickItem &root, const QString &value);

/// Including what its ancestors add.
double effectiveOpacity(const QQuickItem &item);

void scrollIntoView(QQuickItem &item);

/// Where the player sees it, in the window.
QRectF onScreen(const QQuickItem &item);

/// Where a plain-text label draws the characters of its text from `from` on: the extent of each one's
/// glyphs across its line, read from the lines that Qt draws, the one it lays out apart to end a cut
/// included. A character that a cut leaves out is on no line.
QList<QRectF> drawnCharacters(QQuickItem &label, qsizetype from, qsizetype count);

/// What a plain-text label draws in place of the text that it cuts; empty where it cuts nothing.
QString cutMark(QQuickItem &label);

/// Whether the label cuts its text with a mark that reads as a cut: its ink, in the fonts that draw it, is
/// more than twice as wide as a stop's in the label's font.
bool readsAsCut(QQuickItem &label);

/// Whether the label draws `word`, found in its shown text, on one line from left to right as written. Marks
/// that draw nothing, on either side, are passed over.
bool drawsAsWritten(QQuickItem &label, const QString &word);

} // namespace test

#pragma once

#include <QQuickItem>

namespace test {

/// The topmost visible item below `root` that matches.
QQuickItem *topmost(QQuickItem &root, const std::function<bool(QQuickItem &)> &matches);

/// Including what its ancestors add.
double effectiveOpacity(const QQuickItem &item);

void scrollIntoView(QQuickItem &item);

/// Where the player sees it, in the window.
QRectF onScreen(const QQuickItem &item);

/// Where a plain-text label draws the characters of its text from `from` on: the extent of each one's
/// glyphs across its line, as Qt's engine lays the label's lines out for the screen.
QList<QRectF> drawnCharacters(QQuickItem &label, qsizetype from, qsizetype count);

/// Whether the label draws `word`, found in its shown text, on one line from left to right as written. Marks
/// that draw nothing, on either side, are passed over.
bool drawsAsWritten(QQuickItem &label, const QString &word);

} // namespace test

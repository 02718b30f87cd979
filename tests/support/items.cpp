#include "support/items.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <private/qquicktext_p.h>
#include <private/qquicktext_p_p.h>

#include <optional>

namespace test {

// The web view's own items come from a library that hides their types, so the sanitizer cannot check a
// call on them and would stop the journey.
__attribute__((no_sanitize("vptr"))) QQuickItem *topmost(QQuickItem &root,
                                                         const std::function<bool(QQuickItem &)> &matches)
{
    QList<QQuickItem *> children = root.childItems();
    std::ranges::stable_sort(children, std::less(), &QQuickItem::z);
    std::ranges::reverse(children);
    for (QQuickItem *child : std::as_const(children)) {
        if (!child->isVisible())
            continue;
        if (matches(*child))
            return child;
        if (QQuickItem *found = topmost(*child, matches))
            return found;
    }
    return nullptr;
}

QQuickItem *labelWith(QQuickItem &root, const QString &value)
{
    return topmost(root, [&](QQuickItem &item) {
        return item.inherits("QQuickText") && item.property("value").toString() == value;
    });
}

double effectiveOpacity(const QQuickItem &item)
{
    return item.opacity() * (item.parentItem() ? effectiveOpacity(*item.parentItem()) : 1);
}

void scrollIntoView(QQuickItem &item)
{
    for (QQuickItem *ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item.mapToItem(ancestor, item.boundingRect().center());
        const auto scroll = [ancestor](const char *position, double at, double extent) {
            const double beyond = at - std::clamp(at, 10.0, std::max(10.0, extent - 10));
            if (beyond != 0)
                ancestor->setProperty(position, ancestor->property(position).toDouble() + beyond);
        };
        scroll("contentX", centre.x(), ancestor->width());
        scroll("contentY", centre.y(), ancestor->height());
    }
}

QRectF onScreen(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

namespace {

bool drawsNothing(QChar c)
{
    return c.category() == QChar::Other_Format;
}

/// The lines that a plain-text label draws, read from Qt's own layouts: those of its text, and where Qt cuts
/// it, the line that it lays out apart to end with the cut.
struct Drawing {
    QString text;
    QFont font;
    QList<QTextLine> lines;
    QTextLayout *cut = nullptr;
    qsizetype cutFrom = 0; ///< Where in the text the cut line starts.
    qsizetype kept = 0;    ///< How much of the text from there on it keeps.

    /// The line that draws the text's character `at`, and its place in that line's layout; or none.
    std::pair<QTextLine, qsizetype> place(qsizetype at) const
    {
        if (cut && at >= cutFrom)
            return {at < cutFrom + kept ? cut->lineAt(0) : QTextLine(), at - cutFrom};
        for (const QTextLine &line : lines) {
            if (at >= line.textStart() && at < line.textStart() + line.textLength())
                return {line, at};
        }
        return {};
    }
};

std::optional<Drawing> drawing(QQuickItem &label)
{
    auto *item = qobject_cast<QQuickText *>(&label);
    constexpr int plainText = 0; // Text.PlainText
    if (!item || item->textFormat() != plainText)
        return {};
    QQuickTextPrivate &qt = *QQuickTextPrivate::get(item);
    Drawing drawn{.text = qt.layout.text(), .font = qt.layout.font()};
    const bool cut = item->truncated() && qt.elideLayout && qt.elideLayout->lineCount() > 0;
    for (int line = 0; line < qt.layout.lineCount() && line < item->lineCount() - (cut ? 1 : 0); ++line)
        drawn.lines.append(qt.layout.lineAt(line));
    if (cut) {
        drawn.cut = qt.elideLayout;
        drawn.cutFrom = drawn.lines.isEmpty() ? 0 : qt.layout.lineAt(int(drawn.lines.size())).textStart();
        const QString cutText = drawn.cut->text();
        while (drawn.cutFrom + drawn.kept < drawn.text.size() && drawn.kept < cutText.size() &&
               drawn.text[drawn.cutFrom + drawn.kept] == cutText[drawn.kept])
            ++drawn.kept;
    }
    return drawn;
}

/// The extent of the ink of the glyphs that draw the characters `from` to `to` of `line`, in the fonts that
/// draw them.
QRectF ink(const QTextLine &line, qsizetype from, qsizetype to)
{
    QRectF extent;
    for (const QGlyphRun &run : line.glyphRuns(int(from), int(to - from))) {
        for (qsizetype glyph = 0; glyph < run.glyphIndexes().size(); ++glyph) {
            const QRectF glyphInk = run.rawFont().boundingRect(run.glyphIndexes()[glyph]);
            if (!glyphInk.isEmpty())
                extent |= glyphInk.translated(run.positions()[glyph]);
        }
    }
    return extent;
}

/// The characters that a label draws in place of what it cuts, and where: on the line that Qt lays out to end
/// with its cut, or at the end of a text that the label cut itself.
struct Mark {
    QString characters;
    QFont font; ///< The label's, at the size that Qt draws it, which a label that shrinks its text lowers.
    QTextLine line;
    qsizetype from = 0;
    qsizetype to = 0;
};

Mark markOf(QQuickItem &label)
{
    const std::optional<Drawing> drawn = drawing(label);
    if (!drawn)
        return {};
    if (drawn->cut) {
        const QString text = drawn->cut->text();
        return {text.sliced(drawn->kept), drawn->font, drawn->cut->lineAt(0), drawn->kept, text.size()};
    }
    const QString shown = label.property("shown").toString();
    const QString &text = drawn->text;
    if (shown.isNull() || text == shown || drawn->lines.isEmpty())
        return {};
    qsizetype kept = 0;
    while (kept < text.size() && kept < shown.size() && text[kept] == shown[kept])
        ++kept;
    return {text.sliced(kept), drawn->font, drawn->lines.back(), kept, text.size()};
}

} // namespace

QList<QRectF> drawnCharacters(QQuickItem &label, qsizetype from, qsizetype count)
{
    const std::optional<Drawing> drawn = drawing(label);
    if (!drawn)
        return {};
    QList<QRectF> places;
    for (qsizetype at = from; at < from + count; ++at) {
        const auto [line, position] = drawn->place(at);
        if (!line.isValid()) {
            places.append({0, -1, 0, 0});
            continue;
        }
        QRectF glyphs;
        for (const QGlyphRun &run : line.glyphRuns(int(position), 1))
            glyphs |= run.boundingRect();
        places.append({glyphs.left(), line.y(), glyphs.width(), line.height()});
    }
    return places;
}

QString cutMark(QQuickItem &label)
{
    QString characters = markOf(label).characters;
    characters.removeIf(drawsNothing);
    return characters;
}

bool readsAsCut(QQuickItem &label)
{
    const Mark mark = markOf(label);
    if (!mark.line.isValid())
        return false;
    const QRawFont font = QRawFont::fromFont(mark.font);
    const QList<quint32> stop = font.glyphIndexesForString(".");
    return ink(mark.line, mark.from, mark.to).width() > 2 * font.boundingRect(stop.value(0)).width();
}

bool drawsAsWritten(QQuickItem &label, const QString &word)
{
    // Marks that draw nothing, such as isolates and joiners, have no place on the line: the word is found
    // and followed without them.
    const auto draws = [](QChar c) { return !drawsNothing(c); };
    const QString text = label.property("text").toString();
    QString drawnText;
    QList<qsizetype> positions;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (draws(text[at])) {
            drawnText += text[at];
            positions.append(at);
        }
    }
    QString wanted = word;
    wanted.removeIf([&](QChar c) { return !draws(c); });
    const qsizetype from = drawnText.indexOf(wanted);
    if (from < 0 || wanted.isEmpty())
        return false;
    const qsizetype first = positions[from];
    const auto drawn = drawnCharacters(label, first, positions[from + wanted.size() - 1] - first + 1);
    QList<QRectF> letters;
    for (qsizetype at = from; at < from + wanted.size(); ++at)
        letters.append(drawn.value(positions[at] - first));
    for (qsizetype at = 1; at < letters.size(); ++at) {
        if (letters[at].top() != letters[at - 1].top() || letters[at].left() < letters[at - 1].right() - 0.5)
            return false;
    }
    return letters.size() == wanted.size();
}

} // namespace test

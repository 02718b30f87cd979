#include "support/items.h"

#include <QGlyphRun>
#include <QTextLayout>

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

QList<QRectF> drawnCharacters(QQuickItem &label, qsizetype from, qsizetype count)
{
    constexpr int plainText = 0; // Text.PlainText
    if (label.property("textFormat").toInt() != plainText)
        return {};
    // Laid out as the label lays its text out.
    QString text = label.property("text").toString();
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, label.property("font").value<QFont>());
    QTextOption option = layout.textOption();
    option.setAlignment(Qt::Alignment(label.property("effectiveHorizontalAlignment").toInt()));
    option.setWrapMode(QTextOption::WrapMode(label.property("wrapMode").toInt()));
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label.width());
    layout.endLayout();

    QList<QRectF> drawn;
    for (qsizetype at = from; at < from + count; ++at) {
        const QTextLine line = layout.lineForTextPosition(int(at));
        QRectF glyphs;
        for (const QGlyphRun &run : line.glyphRuns(int(at), 1))
            glyphs |= run.boundingRect();
        drawn.append({glyphs.left(), line.y(), glyphs.width(), line.height()});
    }
    return drawn;
}

bool drawsAsWritten(QQuickItem &label, const QString &word)
{
    // Marks that draw nothing, such as isolates and joiners, have no place on the line: the word is found
    // and followed without them.
    const auto draws = [](QChar c) { return c.category() != QChar::Other_Format; };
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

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
    const QString text = label.property("text").toString();
    const qsizetype from = text.indexOf(word);
    const auto drawn = drawnCharacters(label, from, word.size());
    if (from < 0 || drawn.size() != word.size())
        return false;
    for (qsizetype at = 1; at < drawn.size(); ++at) {
        if (drawn[at].top() != drawn[at - 1].top() || drawn[at].left() < drawn[at - 1].right() - 0.5)
            return false;
    }
    return true;
}

} // namespace test

#include "support/items.h"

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

} // namespace test

#pragma once

#include <QQuickItem>

namespace platform {

/// The root item of every screen's QML. The stage drives it.
class View : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// True from being shown until the closing animation is to begin.
    Q_PROPERTY(bool open MEMBER open NOTIFY openChanged)
    /// Set by a view while nothing shows through it, so that those below need not be drawn.
    Q_PROPERTY(bool covers MEMBER covers NOTIFY coversChanged)

public:
    using QQuickItem::QQuickItem;

    bool open = false;
    bool covers = false;

signals:
    void openChanged();
    void coversChanged();
};

} // namespace platform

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
    /// Set by the stage while no other screen of its layer is over it, on its way out or not.
    Q_PROPERTY(bool front MEMBER front NOTIFY frontChanged)

public:
    using QQuickItem::QQuickItem;

    bool open = false;
    bool covers = false;
    bool front = false;

signals:
    void openChanged();
    void coversChanged();
    void frontChanged();
};

} // namespace platform

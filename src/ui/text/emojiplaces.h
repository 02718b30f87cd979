#pragma once

#include <QQuickItem>
#include <QTextObjectInterface>

namespace ui {

/// Finds where the emoji of a rich Text belong. Qt leaves the right gaps for pictures in text of mixed
/// direction but draws them elsewhere, so the label leaves the gaps blank and fills them itself.
class EmojiPlaces : public QQuickItem, public QTextObjectInterface
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QTextObjectInterface)
    Q_PROPERTY(QQuickItem *label MEMBER m_label NOTIFY labelChanged)
    /// Each has `area` and `source`.
    Q_PROPERTY(QVariantList places MEMBER m_places NOTIFY placesChanged)

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void refresh() { polish(); }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override;
    void drawObject(QPainter *, const QRectF &area, QTextDocument *, int, const QTextFormat &format) override;

signals:
    void labelChanged();
    void placesChanged();

protected:
    void updatePolish() override;

private:
    QPointF originOf(const QSizeF &document) const;

    QQuickItem *m_label = nullptr;
    QPointF m_origin;
    QVariantList m_places;
};

} // namespace ui

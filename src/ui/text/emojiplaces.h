#pragma once

#include <QQuickItem>
#include <QTextObjectInterface>

namespace ui {

/// Draws the emoji of the rich Text that it is a child of. Qt leaves the right gaps for pictures in text of
/// mixed direction but draws them elsewhere, so the label leaves the gaps blank and this fills them. It
/// follows the label and draws by itself, without items or script: labels with emoji come by the dozen in a
/// busy room.
class EmojiPlaces : public QQuickItem, public QTextObjectInterface
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit EmojiPlaces(QQuickItem *parent = nullptr);

    /// How many pictures it draws.
    int count() const { return int(m_places.size()); }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override;
    void drawObject(QPainter *, const QRectF &area, QTextDocument *, int, const QTextFormat &format) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private slots:
    void relayout() { polish(); }

private:
    struct Place {
        QRectF area;
        QString sprite;
        int pixels = 0; ///< The height the picture is decoded at.
        bool operator==(const Place &) const = default;
    };

    QPointF originOf(const QSizeF &document) const;
    void follow(QQuickItem *label);
    void track();
    bool showsPictures() const;

    QPointer<QQuickItem> m_label;
    bool m_tracking = false;
    QPointer<QObject> m_textures;
    QPointF m_origin;
    double m_pixelRatio = 1;
    QList<Place> m_places;
};

} // namespace ui

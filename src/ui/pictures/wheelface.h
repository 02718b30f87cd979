#pragma once

#include <QQuickPaintedItem>

namespace ui {

/// A disc of coloured pieces. Piece 0 is centred at the top, and the rest follow clockwise.
class WheelFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY changed)
    /// The last piece also takes whatever the others leave of the circle.
    Q_PROPERTY(double pieceAngle MEMBER m_pieceAngle NOTIFY changed)

public:
    explicit WheelFace(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QVariantList m_colors;
    double m_pieceAngle = 0;
};

} // namespace ui

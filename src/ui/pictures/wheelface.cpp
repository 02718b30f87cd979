/*
 * Paints the disc as one pie for each colour, and paints it again when the colours or the angle
 * change.
 */
#include "ui/pictures/wheelface.h"

#include <QPainter>

namespace ui {

WheelFace::WheelFace(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &WheelFace::changed, this, [this] { update(); });
}

void WheelFace::paint(QPainter *painter)
{
    // QPainter counts sixteenths of a degree, counter-clockwise from three o'clock.
    const auto sixteenths = [](double degrees) { return qRound(degrees * 16); };
    painter->setPen(QPen(QColor(0xff, 0xe9, 0xa8), 2));
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        // Half a piece back, so that piece 0 straddles the top: at 60 degrees it runs from -30 to
        // 30, and piece 1 from 30 to 90.
        const double start = m_pieceAngle * (i - 0.5);
        const double span = i + 1 < m_colors.size() ? m_pieceAngle : 360 - m_pieceAngle * i;
        painter->setBrush(m_colors[i].value<QColor>());
        // Subtracting from 90 turns an angle from the top into the painter's, and the negative
        // span sweeps clockwise. The inset keeps the outline, 2 wide, inside the item.
        painter->drawPie(boundingRect().adjusted(1, 1, -1, -1), sixteenths(90 - start), -sixteenths(span));
    }
}

} // namespace ui

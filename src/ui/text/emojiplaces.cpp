#include "ui/text/emojiplaces.h"

#include "ui/text/emojiresolver.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace ui {

QSizeF EmojiPlaces::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return {format.toImageFormat().width(), format.toImageFormat().height()};
}

void EmojiPlaces::drawObject(QPainter *, const QRectF &area, QTextDocument *, int, const QTextFormat &format)
{
    const QUrl source =
        QUrl::fromLocalFile(EmojiResolver::filePath(format.toImageFormat().name().section('/', -1)));
    const QRectF placed = area.translated(m_origin);
    if (placed.center().x() >= 0 && placed.center().x() <= m_label->width())
        m_places.append(QVariantMap{{"area", placed}, {"source", source}});
}

void EmojiPlaces::updatePolish()
{
    const QVariantList before = std::exchange(m_places, {});
    if (auto *shown = m_label->findChild<QTextDocument *>({}, Qt::FindDirectChildrenOnly)) {
        // Drawing into nothing reports each picture's area to drawObject(). The label's own document is
        // laid out already; borrowing its pictures for a moment spares a copy the shaping all over again.
        QAbstractTextDocumentLayout *layout = shown->documentLayout();
        auto *owner = dynamic_cast<QObject *>(layout->handlerForObject(QTextFormat::ImageObject));
        const std::unique_ptr<QTextDocument> copy(owner ? nullptr : shown->clone());
        QTextDocument *drawn = copy ? copy.get() : shown;
        drawn->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
        m_origin = originOf(drawn->size());
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&nothing);
        drawn->drawContents(&painter);
        if (owner)
            layout->registerHandler(QTextFormat::ImageObject, owner);
    }
    if (m_places != before)
        emit placesChanged();
}

QPointF EmojiPlaces::originOf(const QSizeF &document) const
{
    const QSizeF spare = m_label->size() - document;
    const int horizontal = m_label->property("effectiveHorizontalAlignment").toInt();
    const int vertical = m_label->property("verticalAlignment").toInt();
    const auto share = [](bool atEnd, bool centred) { return atEnd ? 1 : centred ? 0.5 : 0; };
    return {spare.width() * share(horizontal == Qt::AlignRight, horizontal == Qt::AlignHCenter),
            spare.height() * share(vertical == Qt::AlignBottom, vertical == Qt::AlignVCenter)};
}

} // namespace ui

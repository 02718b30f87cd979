/*
 * Fetches a picture by URL and paints it as a centred crop with rounded corners. A new URL resets
 * the scope of the previous load, blanks the image and, if it is long enough, starts load(), whose
 * result comes back through setImage(). A new image or geometry asks for a polish, which sizes the
 * texture in device pixels.
 */
#include "ui/pictures/remotepicture.h"

#include "platform/net/pictures.h"
#include "ui/kit.h"

#include <QPainter>

namespace ui {

RemotePicture::RemotePicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RemotePicture::radiusChanged, this, [this] { update(); });
}

void RemotePicture::setUrl(const QString &url)
{
    if (std::exchange(m_url, url) == url)
        return;
    emit urlChanged();
    m_loading.reset();
    setImage({});
    // The server says "no", or nothing, where there is no photo.
    if (url.trimmed().size() > 7)
        load();
}

void RemotePicture::setImage(const QImage &image)
{
    m_image = image;
    polish();
    update();
    emit imageChanged();
}

void RemotePicture::paint(QPainter *painter)
{
    if (!isLoaded() || size().isEmpty())
        return;
    // At a density of 2, an item of 40 by 40 needs 80 by 80 pixels, and a picture of 200 by 100
    // becomes 160 by 80: it fills the height and overflows the sides.
    const double density = painter->deviceTransform().m11();
    const QImage fitted =
        m_image.scaled((size() * density).toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QBrush brush(fitted);
    // These steps act on the brush last to first: the picture's middle goes to the origin, shrinks
    // back to item units, then moves to the item's middle, so opposite sides lose equally much.
    brush.setTransform(QTransform::fromTranslate(width() / 2, height() / 2)
                           .scale(1 / density, 1 / density)
                           .translate(-fitted.width() / 2.0, -fitted.height() / 2.0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
}

void RemotePicture::updatePolish()
{
    setTextureSize(
        (size() * platform::provided<Kit>(qmlEngine(this))->property("pixelRatio").toDouble()).toSize());
}

void RemotePicture::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickPaintedItem::geometryChange(now, before);
    polish();
}

platform::Task<> RemotePicture::load()
{
    const Kit *kit = platform::provided<Kit>(qmlEngine(this));
    platform::Scope &loading = m_loading.emplace(kit->scheduler());
    setImage(co_await loading(kit->pictures().DownloadTexture(m_url)));
}

} // namespace ui

#pragma once

#include "profile/photo/photostep.h"

namespace profile {

/// Lets the player choose a square of a photo by dragging and zooming it behind a round window.
class ImageCropper : public profile::PhotoStep
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QImage photo MEMBER m_photo NOTIFY photoChanged)
    Q_PROPERTY(QSize photoSize READ photoSize NOTIFY photoChanged)
    /// In the photo's pixels, and always within it.
    Q_PROPERTY(QRectF selection MEMBER m_selection NOTIFY selectionChanged)
    /// From 0, where the selection is largest, to 1.
    Q_PROPERTY(double zoomLevel READ zoomLevel NOTIFY selectionChanged)

public:
    explicit ImageCropper(platform::Stage &stage);

    platform::Task<QImage> crop(const QImage &photo);

    QSize photoSize() const { return m_photo.size(); }
    double zoomLevel() const;

    Q_INVOKABLE void moveBy(double dx, double dy);
    Q_INVOKABLE void zoomBy(double factor);
    Q_INVOKABLE void confirm();

signals:
    void photoChanged();
    void selectionChanged();

private:
    double largestSide() const { return std::min(m_photo.width(), m_photo.height()); }
    void select(QPointF centre, double side);

    QImage m_photo;
    QRectF m_selection;
};

} // namespace profile

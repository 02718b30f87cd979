/*
 * Keeps a square selection in the photo's pixels and returns that part of the photo. Dragging,
 * zooming and the first placement all go through select(), which holds the square within its
 * limits, and confirm() answers the task that crop() returned.
 */
#include "profile/photo/imagecropper.h"

#include "profile/screenids.h"

namespace profile {

namespace {

constexpr double maxZoom = 4;

} // namespace

ImageCropper::ImageCropper(platform::Stage &stage)
    : PhotoStep(stage, screens::cropper, "Profile/photo/CropperView.qml")
{
}

platform::Task<QImage> ImageCropper::crop(const QImage &photo)
{
    // Has to precede select(), which takes its limits from m_photo.
    m_photo = photo;
    emit photoChanged();
    select(QRectF(photo.rect()).center(), largestSide());
    return ask();
}

double ImageCropper::zoomLevel() const
{
    // Logarithmic, so equal zoom factors are equal steps. With a shorter side of 400, a width of
    // 400 gives 0, 200 gives 0.5 and 100 gives 1.
    return m_selection.isEmpty() ? 0 : std::log(largestSide() / m_selection.width()) / std::log(maxZoom);
}

void ImageCropper::moveBy(double dx, double dy)
{
    select(m_selection.center() + QPointF(dx, dy), m_selection.width());
}

void ImageCropper::zoomBy(double factor)
{
    select(m_selection.center(), m_selection.width() / factor);
}

void ImageCropper::confirm()
{
    // Rounding down keeps the square within the photo.
    const int side = std::max(1, int(m_selection.width()));
    answer(m_photo.copy(int(m_selection.x()), int(m_selection.y()), side, side));
}

void ImageCropper::select(QPointF centre, double side)
{
    // The side is limited first, so that the upper bounds below cannot fall under zero, which
    // std::clamp does not allow.
    side = std::clamp(side, largestSide() / maxZoom, largestSide());
    m_selection = {std::clamp(centre.x() - side / 2, 0.0, m_photo.width() - side),
                   std::clamp(centre.y() - side / 2, 0.0, m_photo.height() - side), side, side};
    emit selectionChanged();
}

} // namespace profile

#pragma once

#include "platform/async/scope.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace ui {

/// A picture from the web, cropped to fill the item, with rounded corners. Blank until it has loaded.
class RemotePicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    /// Set by `url`, or directly to a picture that C++ holds already.
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY radiusChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY imageChanged)

public:
    explicit RemotePicture(QQuickItem *parent = nullptr);

    const QString &url() const { return m_url; }
    void setUrl(const QString &url);
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    bool isLoaded() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void urlChanged();
    void imageChanged();
    void radiusChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;

private:
    platform::Task<> load();

    QString m_url;
    QImage m_image;
    double m_radius = 0;
    std::optional<platform::Scope> m_loading;
};

} // namespace ui

/*
 * Declares the panel that views one picture at a time. One signal covers all its properties, since
 * setPicture() replaces them together.
 */
#pragma once

#include "core/controller.h"

namespace menu {

/// Shows a player's avatar or photo at full size, and saves the photo.
class AvatarViewer : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int avatar MEMBER m_avatar NOTIFY changed)
    Q_PROPERTY(QString photo MEMBER m_photo NOTIFY changed)
    Q_PROPERTY(bool deletable READ isDeletable NOTIFY changed)

public:
    explicit AvatarViewer(core::Services &services);

    void setPicture(const QString &address, int avatar, std::function<void()> deletePhoto);
    // Having a callback is what makes a photo deletable, so a caller that passes an empty one
    // withholds deletion.
    bool isDeletable() const { return bool(m_deletePhoto); }

    // Starts the save without waiting; its outcome is told by toast.
    Q_INVOKABLE void clickdownload() { downloadpic(); }
    Q_INVOKABLE void deletavatar();

signals:
    void changed();

private:
    platform::Task<> downloadpic();

    int m_avatar = 0;
    QString m_photo;
    std::function<void()> m_deletePhoto;
};

} // namespace menu

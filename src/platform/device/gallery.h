#pragma once

#include <QStringList>

namespace platform {

/// The pictures a player keeps on this device, which the photo picker offers.
class Gallery
{
public:
    explicit Gallery(QStringList folders) : m_folders(std::move(folders)) {}

    /// The usual picture folders of this user.
    static QStringList standardFolders();

    /// Paths of the pictures in the folders and a few levels below, newest first, at most `limit`.
    QStringList pictures(int limit = 300) const;

private:
    QStringList m_folders;
};

} // namespace platform

#pragma once

#include <QStringList>

namespace platform {

/// The pictures a player keeps on this device, which the photo picker offers.
class Gallery
{
public:
    explicit Gallery(QStringList folders, QString saveFolder = {})
        : m_folders(std::move(folders)), m_saveFolder(std::move(saveFolder))
    {
    }

    /// The usual picture folders of this user.
    static QStringList standardFolders();
    /// A folder of the game's own among the user's pictures.
    static QString standardSaveFolder();

    /// Where a picture that the player saves goes. Empty where there is none.
    const QString &saveFolder() const { return m_saveFolder; }

    /// Paths of the pictures in the folders and a few levels below, newest first, at most `limit`.
    QStringList pictures(int limit = 300) const;

private:
    QStringList m_folders;
    QString m_saveFolder;
};

} // namespace platform

/*
 * Searches the player's folders for pictures and lists them by age. collect() walks each folder to
 * a limited depth; pictures() then sorts the finds by time, resolves their paths and drops
 * duplicates until the limit is reached. One counter limits the walk over all the folders, so an
 * earlier folder can use up what a later one would need.
 */
#include "platform/device/gallery.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Deeper folders are rarely photos, and a home folder may hold many files.
constexpr int maxDepth = 3;
constexpr int maxVisited = 5000;

const QStringList &pictureTypes()
{
    // QDir matches these without regard to case unless asked otherwise, so PHOTO.JPG is found too.
    static const QStringList types = {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.bmp", "*.gif"};
    return types;
}

void collect(const QString &folder, int depth, int &visited, QList<QFileInfo> &found)
{
    QDir dir(folder);
    // QDir::Hidden is not among these flags, so hidden files and folders are left out.
    const QDir::Filters hidden = QDir::NoDotAndDotDot | QDir::Readable;
    for (const QFileInfo &file : dir.entryInfoList(pictureTypes(), QDir::Files | hidden)) {
        if (++visited > maxVisited)
            return;
        found << file;
    }
    if (depth >= maxDepth)
        return;
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | hidden, QDir::Name)) {
        if (++visited > maxVisited)
            return;
        // A linked folder could lead back to a parent and be walked again.
        if (!sub.isSymLink())
            collect(sub.filePath(), depth + 1, visited, found);
    }
}

} // namespace

QStringList Gallery::standardFolders()
{
    QStringList folders;
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DownloadLocation,
                                QStandardPaths::DesktopLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        // Where a user has none of these, Qt names the home folder itself.
        if (!folder.isEmpty() && folder != QDir::homePath() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString Gallery::standardSaveFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures.isEmpty() ? QDir::home().filePath("Pictures") : pictures).filePath("Velqora");
}

QStringList Gallery::pictures(int limit) const
{
    QList<QFileInfo> found;
    int visited = 0;
    for (const QString &folder : m_folders)
        collect(folder, 0, visited, found);

    // Read each time once: comparing the local times themselves converts them on every comparison.
    std::vector<std::pair<qint64, const QFileInfo *>> byAge;
    // The pointers refer into found, which must not change from here on.
    byAge.reserve(found.size());
    for (const QFileInfo &file : found)
        byAge.emplace_back(file.lastModified().toMSecsSinceEpoch(), &file);
    std::ranges::stable_sort(byAge, std::greater{}, &std::pair<qint64, const QFileInfo *>::first);

    QStringList paths;
    for (const auto &[time, file] : byAge) {
        // Resolves links, so a picture reached by two ways is listed once; the path is empty if
        // the file has gone since.
        const QString path = file->canonicalFilePath();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
        if (paths.size() == limit)
            break;
    }
    return paths;
}

} // namespace platform

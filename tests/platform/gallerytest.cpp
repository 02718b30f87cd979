/*
 * Builds small picture folders with set file times and checks which pictures the gallery lists and
 * in what order.
 */
#include "platform/device/gallery.h"
#include "support/printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace platform {

namespace {

// Creates an empty file along with its folders and dates it back by the given hours, so the order
// does not depend on when the test wrote it.
void touch(const QDir &folder, const QString &path, int hoursAgo)
{
    folder.mkpath(QFileInfo(path).path());
    QFile file(folder.filePath(path));
    file.open(QIODevice::WriteOnly);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo),
                     QFileDevice::FileModificationTime);
}

} // namespace

TEST(Gallery, OffersPicturesNewestFirstFromEveryFolderAndAFewLevelsDown)
{
    const QTemporaryDir pictures, downloads;
    const QDir first(pictures.path()), second(downloads.path());
    touch(first, "old.jpg", 30);
    touch(first, "trip/2024/beach.PNG", 2);
    // Newer than the beach picture, but four folders down, where two are still searched.
    touch(first, "a/b/c/d/too-deep.jpg", 1);
    touch(first, "notes.txt", 0);
    touch(first, ".hidden/secret.png", 0);
    touch(second, "meme.webp", 5);
    touch(second, "cat.jpeg", 0);

    // A folder that does not exist is passed over without spoiling the others.
    const Gallery gallery({pictures.path(), downloads.path(), pictures.path() + "/missing"});
    const auto names = [](const QStringList &paths) {
        QStringList names;
        for (const QString &path : paths)
            names << QFileInfo(path).fileName();
        return names;
    };
    EXPECT_EQ(names(gallery.pictures()), QStringList({"cat.jpeg", "beach.PNG", "meme.webp", "old.jpg"}));
    EXPECT_EQ(names(gallery.pictures(2)), QStringList({"cat.jpeg", "beach.PNG"}));
    // The folder holds two pictures that qualify, and they must not be listed twice.
    EXPECT_EQ(Gallery({pictures.path(), pictures.path()}).pictures().size(), 2) << "A folder named twice";
}

} // namespace platform

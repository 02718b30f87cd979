/*
 * Reads and replaces whole files, reporting failure by the return value, and turns text into file
 * names.
 */
#include "platform/device/files.h"

#include <QLoggingCategory>
#include <QSaveFile>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(log, "velqora.files")
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Access is narrowed to the owner before any content is written, and only commit() replaces
    // the old file.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(content) == content.size() && file.commit())
        return true;
    qCWarning(log) << "Cannot write" << path << file.errorString();
    return false;
}

QString safeFileName(const QString &text)
{
    // The dot is listed because it would otherwise be left as it is: "../a" becomes "%2E%2E%2Fa".
    return QString::fromLatin1(text.toUtf8().toPercentEncoding({}, "."));
}

} // namespace platform

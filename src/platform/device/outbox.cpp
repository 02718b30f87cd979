/*
 * Reads a file of JSON lines from a byte offset taken at construction, anew for each question.
 */
#include "platform/device/outbox.h"

#include "platform/device/files.h"
#include "platform/json.h"
#include "wire/outbox.h"

#include <QFileInfo>

namespace platform {

// A file that does not exist yet has size 0, so all of it counts later.
Outbox::Outbox(const QString &path) : m_path(path), m_start(QFileInfo(m_path).size()) {}

QString Outbox::messageTo(const QString &number) const
{
    QString latest;
    for (const QByteArray &line : readFile(m_path).value_or(QByteArray()).mid(m_start).split('\n')) {
        const auto message = fromJsonText<wire::TextMessage>(line);
        if (message && message->to == number.toStdString())
            latest = QString::fromStdString(message->text);
    }
    return latest;
}

} // namespace platform

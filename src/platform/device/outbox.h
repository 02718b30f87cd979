#pragma once

#include <QString>

namespace platform {

/// The text messages that a local server has "sent" to its outbox file since this object was made.
class Outbox
{
public:
    explicit Outbox(const QString &path);

    /// The latest one to that number. Empty if there is none, as with any server but the local one.
    QString messageTo(const QString &number) const;

private:
    QString m_path;
    qint64 m_start;
};

} // namespace platform

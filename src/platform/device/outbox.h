#pragma once

#include <QString>

namespace platform {

/// The text messages that the local server has "sent" since this object was made.
class Outbox
{
public:
    explicit Outbox(const QString &serverDirectory);

    /// The latest one to that number. Empty if there is none, as with any server but the local one.
    QString messageTo(const QString &number) const;

private:
    QString m_path;
    qint64 m_start;
};

} // namespace platform

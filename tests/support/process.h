#pragma once

#include <QProcess>

namespace test {

/// A program that runs beside a test, and is killed at its end.
class Process : public QProcess
{
public:
    Process(const QString &program, const QStringList &arguments);
    ~Process() override;

    /// The path of one of our programs, or of a script such as "peers/identity.mjs".
    static QString built(const QString &name);

    QString nextLine();

    /// Waits for the end, and yields the exit code; -1 after a crash.
    int finish();
};

} // namespace test

#pragma once

#include <QProcess>

#include <functional>

namespace test {

/// A program that runs beside a test, and is killed at its end.
class Process : public QProcess
{
public:
    /// `prepare` may set the environment or the channels before it starts.
    Process(const QString &program, const QStringList &arguments,
            const std::function<void(QProcess &)> &prepare = {});
    ~Process() override;

    /// The path of one of our programs, or of a script such as "peers/identity.mjs".
    static QString built(const QString &name);

    QString nextLine();

    /// Waits for the end, and yields the exit code; -1 after a crash.
    int finish();
};

} // namespace test

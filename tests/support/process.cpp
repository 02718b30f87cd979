/*
 * Runs a program beside a test and pumps this process's event loop while waiting for its next line
 * or its end.
 */
#include "support/process.h"

#include "support/waiting.h"

#include <QCoreApplication>

namespace test {

Process::Process(const QString &program, const QStringList &arguments,
                 const std::function<void(QProcess &)> &prepare)
{
    setProcessChannelMode(ForwardedErrorChannel);
    if (prepare)
        prepare(*this);
    start(program, arguments);
}

Process::~Process()
{
    kill();
    waitForFinished();
}

QString Process::built(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QString Process::nextLine()
{
    // A program that ends without a full line ends the wait too; the result is then whatever it
    // left, perhaps nothing.
    pumpUntil([this] { return canReadLine() || state() == NotRunning; }, "a line from " + program());
    return readLine().trimmed();
}

int Process::finish()
{
    pumpUntil([this] { return state() == NotRunning; }, "the end of " + program());
    // A program that failed to start also yields -1.
    return exitStatus() == NormalExit && error() != FailedToStart ? exitCode() : -1;
}

} // namespace test

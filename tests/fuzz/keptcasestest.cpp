/*
 * Replays the files kept for each fuzz target through the function registered under the same name,
 * and reports what it throws as a test failure. The parameter is both the key in targets() and the
 * folder's name, so the two must match.
 */
#include "fuzz/fuzztarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace fuzz {

namespace {

struct KeptCases : testing::TestWithParam<const char *> {
};

} // namespace

// Each target's seeds and every input that once broke it, run through the target as the fuzzer would.
TEST_P(KeptCases, EveryOnePasses)
{
    const Target target = targets().at(GetParam());
    const QDir folder(QCoreApplication::applicationDirPath() + "/fuzzcases/" + GetParam());
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // Without this, an empty or absent folder would pass with nothing tried.
    EXPECT_FALSE(names.isEmpty()) << "No cases in " << folder.path().toStdString();
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        // Caught per file, so one bad case does not hide those after it.
        try {
            target(input.toStdString());
        } catch (const std::exception &error) {
            ADD_FAILURE() << name.toStdString() << ": " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::Values("hub", "lenient", "save", "server"),
                         [](const auto &target) { return std::string(target.param); });

} // namespace fuzz

/*
 * Covers the encrypted save file from several sides: its format as read by the openssl tool, a
 * file with the keys of an earlier version, an unreadable file, and a file whose writer is killed.
 * The tests save through one SaveSystem and build another on the same directory, so what they
 * compare has gone through the disk. The last test checks the comparison of a stored device string
 * with the current device.
 */
#include "core/account/profilerecord.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "support/earlierversion.h"
#include "support/printing.h"
#include "support/process.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <random>

namespace core {

namespace {

struct SaveFile : testing::Test {
    QTemporaryDir directory;
    // SaveSystem is given only the directory, so this name has to match the one it uses itself;
    // the tests read and plant files here.
    QString path = directory.filePath("process.velqora");
    wire::Settings settings;
};

QString hex(const std::string &bytes)
{
    return QString::fromStdString(wire::toHex(bytes));
}

} // namespace

TEST_F(SaveFile, DecryptsWithOpensslToTheKeysInOrder)
{
    SaveSystem save(directory.path(), settings);
    save.profile = {.Token = "secret", .DeviceId = "device", .email = "a@b.c", .displayName = "سارا"};
    save.Save();
    const QByteArray first = *platform::readFile(path);
    save.Save();
    // The state is unchanged between the two saves, yet the bytes must differ, because each save
    // is sealed with its own initialisation vector.
    EXPECT_NE(*platform::readFile(path), first);

    // The file is base64 text. Decoded, its first 16 bytes are the initialisation vector, and the
    // ciphertext follows, which is why the two parts go to openssl separately.
    const std::string sealed = QByteArray::fromBase64(first).toStdString();
    test::Process openssl("openssl",
                          {"enc", "-d", "-aes-256-cbc", "-K", hex(*wire::fromBase64(settings.saveKey)), "-iv",
                           hex(sealed.substr(0, 16))});
    openssl.write(QByteArray::fromStdString(sealed.substr(16)));
    // Without the end of input, openssl would go on waiting for more and never write the final
    // block.
    openssl.closeWriteChannel();
    ASSERT_EQ(openssl.finish(), 0);
    const wire::Json json = wire::parse(openssl.readAll().toStdString()).value();

    QStringList keys;
    for (const auto &item : json.items())
        keys << QString::fromStdString(item.key());
    // Turns a key such as "<Profile>k__BackingField" into "Profile " so that names and order can
    // be compared as one string. A key without that suffix would run into the next one and fail
    // the comparison.
    EXPECT_EQ(
        keys.join("").remove('<').replace(">k__BackingField", " "),
        "CustomQuestions CustomPlayers Listtags TimeUnlimitedPackLock MusicMute SoundEffectsMute Profile "
        "shop "
        "TimeRewardcoin TimeRewardVideoCoin TimeSpinner SpinnerResult TimeRewardSpinner TimeDaily "
        "TimeDaily_video TimeVip TimeBooster dailyMission tournoment petMission TimeMissionPet ");
    const wire::Json &profile = json["<Profile>k__BackingField"];
    EXPECT_EQ(profile.size(), 58);
    EXPECT_THAT(wire::dump(profile),
                testing::StartsWith(R"({"hasData":false,"Token":"secret","profileId":0,)"));

    // A second SaveSystem has to read the name from disk, which also shows that non-Latin text
    // survives the round trip.
    EXPECT_EQ(SaveSystem(directory.path(), settings).profile.displayName, "سارا");
    for (const char *secret : {"secret", "device", "a@b.c"})
        EXPECT_FALSE(save.GetCloudSaveJson().contains(secret));
}

TEST_F(SaveFile, OneOfAnEarlierVersionKeepsThePetsProgressAndIsWrittenBackUnderThePresentKeys)
{
    DataKeeper older;
    older.Profile.displayName = "سارا";
    older.petMission = {3, {{1, 0}, {2, 4}}};
    older.TimeMissionPet = "05/04/2024 10:20:30 AM";
    const std::string key = *wire::fromBase64(settings.saveKey);
    // Starts from a present-day state, renames it to the earlier layout, then encrypts it with the
    // real key, so only the layout differs from a normal save.
    const auto sealed = wire::encrypt(key, wire::dump(test::asEarlierVersion(wire::toJson(older))));
    platform::writeFile(path, QByteArray::fromStdString(wire::toBase64(*sealed)));
    // Runs twice, once on the state loaded from the earlier layout and once after that state was
    // saved and loaded again.
    const auto expectOlderProgress = [](const DataKeeper &state) {
        EXPECT_EQ(state.Profile.displayName, "سارا");
        EXPECT_EQ(state.petMission.Day, 3);
        ASSERT_EQ(state.petMission.task.size(), 2);
        EXPECT_EQ(state.petMission.task[1].task, 4);
        EXPECT_EQ(state.TimeMissionPet, "05/04/2024 10:20:30 AM");
    };

    SaveSystem save(directory.path(), settings);
    expectOlderProgress(save.gameData);
    save.Save();
    const auto written = wire::decrypt(key, *wire::fromBase64(platform::readFile(path)->toStdString()));
    EXPECT_TRUE(test::underPresentKeys(*wire::parse(*written)));
    expectOlderProgress(SaveSystem(directory.path(), settings).gameData);
}

TEST_F(SaveFile, AnUnreadableOneCountsAsAbsentButIsKept)
{
    // Decodes to three bytes, too few for even the 16-byte initialisation vector.
    platform::writeFile(path, "AAAA");
    SaveSystem save(directory.path(), settings);
    EXPECT_FALSE(save.profile.hasData);
    // Saving comes before the check because this is the step that replaces the file; the old
    // content must still be found beside it.
    save.Save();
    EXPECT_EQ(platform::readFile(path + ".unreadable"), "AAAA");
}

// A child that saves as fast as it can, until it is killed; VELQORA_SAVE_KILLS sets how many kills.
TEST_F(SaveFile, AGameKilledAtAnyMomentLeavesASaveThatLoads)
{
    // The test starts its own executable again, and this variable tells the child to be the saver.
    // The child never leaves the loop below, so only the parent reaches the code after this block.
    if (const QString child = qEnvironmentVariable("VELQORA_SAVING_INTO"); !child.isEmpty()) {
        SaveSystem save(child, settings);
        save.gameData.CustomQuestions.clear();
        // A large state makes each write take longer, which gives a kill more chance to land
        // inside one.
        for (int question = 0; question < 3000; ++question)
            save.gameData.CustomQuestions.append(
                {"سوال شماره " + QString::number(question), question % 2 == 0, true});
        for (int round = 1;; ++round) {
            save.profile.coin = round;
            save.Save();
            // Printed only once the first save has returned, and flushed because a pipe is
            // buffered; the parent starts its timer on this word.
            if (round == 1) {
                std::fputs("saving\n", stdout);
                std::fflush(stdout);
            }
        }
    }

    // A fixed seed repeats the same series of delays on every run, though where a kill lands still
    // depends on the machine.
    std::mt19937 random(2024);
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("VELQORA_SAVE_KILLS", &ok);
    int lastCoins = 0;
    for (int kill = 0; kill < (ok ? kills : 12); ++kill) {
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELQORA_SAVING_INTO", directory.path());
        saver.setProcessEnvironment(environment);
        saver.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=SaveFile.AGameKilledAtAnyMomentLeavesASaveThatLoads"});
        ASSERT_TRUE(saver.waitForStarted());
        // Counted from the first save, since a slow build may take longer than that to start.
        QByteArray said;
        // Output can arrive in pieces, so it is collected until the whole word is there.
        while (!said.contains("saving\n")) {
            ASSERT_TRUE(saver.waitForReadyRead(60'000)) << "the saver never saved";
            said += saver.readAllStandardOutput();
        }
        // Real time: what is killed is a real process writing a real file.
        QThread::msleep(std::uniform_int_distribution(0, 200)(random));
        saver.kill();
        saver.waitForFinished();

        const SaveSystem loaded(directory.path(), settings);
        if (!QFile::exists(path))
            continue;
        ASSERT_TRUE(loaded.profile.hasData || loaded.profile.coin > 0) << "after kill " << kill;
        EXPECT_EQ(loaded.gameData.CustomQuestions.size(), 3000) << "after kill " << kill;
        EXPECT_GE(loaded.profile.coin, 1);
        lastCoins = loaded.profile.coin;
        // A file set aside as unreadable would mean that a kill had left a half-written save.
        EXPECT_FALSE(QFile::exists(path + ".unreadable")) << "after kill " << kill;
    }
    // Guards against a run in which each round took the `continue` above and checked nothing.
    EXPECT_GT(lastCoins, 0) << "no save was ever written";
}

TEST(DeviceBinding, ComparesModelBrandAndDevice)
{
    const platform::DeviceInfoData current{"M", "B", "D", "12"};
    // An empty, null or undefined string counts as no binding. In the last one, case, spaces, the
    // fourth field and an extra field make no difference.
    for (const char *same : {"", " NULL ", "undefined", " m | b |d|9|x"})
        EXPECT_FALSE(IsDeviceMismatch(same, current)) << same;
    // Too few fields is a mismatch, as is a different first field.
    for (const char *other : {"M|B", "X|B|D|12"})
        EXPECT_TRUE(IsDeviceMismatch(other, current)) << other;
}

} // namespace core

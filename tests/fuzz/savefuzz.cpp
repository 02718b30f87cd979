/*
 * Loads arbitrary bytes as a save file, saves what came of them and loads again, expecting the
 * same state. Inputs share one static folder, which is emptied before each of them.
 */
#include "core/state/savesystem.h"
#include "fuzz/fuzztarget.h"
#include "platform/device/files.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

// The order of the fields matters: path is built from directory and key from settings.
struct Folder {
    QTemporaryDir directory;
    QString path = directory.filePath("process.velqora");
    wire::Settings settings;
    std::string key = wire::fromBase64(settings.saveKey).value_or("");

    void clear()
    {
        for (const QString &name : QDir(directory.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(directory.filePath(name));
    }
};

wire::Json stateOf(core::SaveSystem &save)
{
    // Defaults are filled in on both loads, so the states compared are equally complete.
    save.gameData.fillFirstRunDefaults();
    return {wire::toJson<core::DataKeeper>(save.gameData), wire::toJson(save.unsentPlus)};
}

/// The first byte says whether the rest is the file itself, or the text that a file with the default key
/// would hold: the cipher would stop the fuzzer short of the JSON.
void saveFile(std::string_view input)
{
    if (input.empty())
        return;
    static Folder folder;
    folder.clear();
    // The lowest bit decides: a first byte of 1 encrypts the rest, 0 writes it as it is.
    const bool sealed = input[0] & 1;
    input.remove_prefix(1);
    const std::string file =
        sealed ? wire::toBase64(wire::encrypt(folder.key, input).value()) : std::string(input);
    platform::writeFile(folder.path, QByteArray::fromStdString(file));

    wire::Json loaded;
    bool hasData = false;
    {
        core::SaveSystem save(QDir(folder.directory.path()).path(), folder.settings);
        hasData = save.profile.hasData;
        loaded = stateOf(save);
        expect(platform::fromJsonText<core::DataKeeper>(save.GetCloudSaveJson()).has_value(),
               "the cloud copy reads back");
        // After loading, an absent file means that it was set aside under the other name.
        const bool setAside = !QFile::exists(folder.path);
        if (setAside)
            expect(platform::readFile(folder.path + ".unreadable") == QByteArray::fromStdString(file),
                   "an unreadable file is kept as it was");
        expect(save.Save(), "what was loaded can be saved");
    }

    // The first system is gone by now, so this one can know only what is on disk.
    core::SaveSystem reloaded(folder.directory.path(), folder.settings);
    expect(reloaded.profile.hasData == hasData && stateOf(reloaded) == loaded,
           "a save file reads back as it was written");
}

} // namespace

VELQORA_FUZZ_TARGET("save", saveFile)

} // namespace fuzz

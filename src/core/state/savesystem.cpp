/*
 * Loads the state once, at construction, and writes it back as JSON that is encrypted and then put
 * in Base64. Reading undoes these steps in reverse, and a file that fails at one of them is set
 * aside under another name. Loading assigns into gameData, so references to its profile stay
 * valid.
 */
#include "core/state/savesystem.h"

#include "platform/device/files.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <QFile>
#include <QLoggingCategory>

namespace core {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.save")

constexpr char unsentPlusKey[] = "unsentPlus";

// Each step runs only if the one before gave a value, so a missing file and a broken one both end
// as nullopt; Load() tells them apart.
std::optional<wire::Json> readState(const QString &path, const std::string &key)
{
    const auto text = platform::readFile(path);
    const auto sealed = text ? wire::fromBase64(text->toStdString()) : std::nullopt;
    const auto json = sealed ? wire::decrypt(key, *sealed) : std::nullopt;
    const auto state = json ? wire::parse(*json) : std::nullopt;
    return state && state->is_object() ? state : std::nullopt;
}

/// The file may only be waiting for the right key, so the next save must not destroy it.
void setAside(const QString &path)
{
    QString aside = path + ".unreadable";
    // QFile::rename() does not overwrite, so a free name is sought first: .unreadable, then
    // .unreadable2, .unreadable3.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    QFile::rename(path, aside);
    qCWarning(log) << "The save file is unreadable; it was moved to" << aside;
}

} // namespace

SaveSystem::SaveSystem(const QString &dataDirectory, const wire::Settings &settings)
    : m_path(dataDirectory + "/process.velqora"), m_key(wire::fromBase64(settings.saveKey).value_or(""))
{
    Load();
}

bool SaveSystem::Save()
{
    SetProfile();
    // Directly connected listeners can still change the state here, since it becomes JSON only
    // afterwards.
    emit aboutToSave();
    wire::Json state = wire::toJson<DataKeeper>(gameData);
    if (!unsentPlus.isEmpty())
        state[unsentPlusKey] = wire::toJson(unsentPlus);
    const auto sealed = wire::encrypt(m_key, wire::dump(state));
    if (!sealed)
        qCCritical(log) << "Cannot save: the key is not the Base64 of 32 characters";
    // Without a sealed text nothing is written, and the file on disk stays as it was.
    return sealed && platform::writeFile(m_path, QByteArray::fromStdString(wire::toBase64(*sealed)));
}

QString SaveSystem::GetCloudSaveJson() const
{
    DataKeeper copy = gameData;
    copy.Profile.Token.clear();
    copy.Profile.DeviceId.clear();
    copy.Profile.email.clear();
    return platform::toJsonText(copy);
}

void SaveSystem::Load()
{
    if (const auto state = readState(m_path, m_key)) {
        gameData.SetDataKeeper(wire::fromJson<DataKeeper>(*state));
        unsentPlus = wire::fromJson<QList<PlusIncrease>>(wire::member(*state, unsentPlusKey));
    } else if (QFile::exists(m_path)) {
        setAside(m_path);
    }
}

} // namespace core

#include "core/state/savesystem.h"

#include "platform/device/files.h"
#include "wire/crypto.h"
#include "wire/settings.h"

#include <QFile>
#include <QLoggingCategory>

namespace core {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.save")

std::optional<DataKeeper> readState(const QString &path, const std::string &key)
{
    const auto text = platform::readFile(path);
    const auto sealed = text ? wire::fromBase64(text->toStdString()) : std::nullopt;
    const auto json = sealed ? wire::decrypt(key, *sealed) : std::nullopt;
    return json ? platform::fromJsonText<DataKeeper>(QString::fromStdString(*json)) : std::nullopt;
}

/// The file may only be waiting for the right key, so the next save must not destroy it.
void setAside(const QString &path)
{
    QString aside = path + ".unreadable";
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
    emit aboutToSave();
    const auto sealed = wire::encrypt(m_key, wire::dump(wire::toJson<DataKeeper>(gameData)));
    if (!sealed)
        qCCritical(log) << "Cannot save: the key is not the Base64 of 32 characters";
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
    if (auto state = readState(m_path, m_key))
        gameData.SetDataKeeper(std::move(*state));
    else if (QFile::exists(m_path))
        setAside(m_path);
}

} // namespace core

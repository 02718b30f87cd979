#pragma once

#include "core/state/gamedata.h"

#include <QObject>

namespace wire {
struct Settings;
}

namespace core {

/// Plus that was granted, and that the server has yet to confirm.
struct PlusIncrease {
    int profileId = 0;
    int amount = 0;
    QString guid;
    WIRE_RECORD(profileId, amount, guid)
};

/// Keeps the player's state, and its encrypted file.
///
/// Screens change `profile` or `gameData` in place and then call SetProfile(). The file is written only
/// where it must be at once (sign-in, a reward, a grant) and at every pause.
class SaveSystem : public QObject
{
    Q_OBJECT

public:
    SaveSystem(const QString &dataDirectory, const wire::Settings &settings);

    GameData gameData;
    Profile &profile = gameData.Profile;
    /// In the file, so that it is saved in one piece with the mark of its claim, but not in the cloud copy.
    QList<PlusIncrease> unsentPlus;

    /// Announces a change of the profile or of the server's values, so that every screen shows it.
    void SetProfile() { emit profileChanged(); }

    bool Save();

    /// The state without the account token, the device id and the e-mail address.
    QString GetCloudSaveJson() const;

signals:
    void profileChanged();
    void aboutToSave();

private:
    void Load();

    QString m_path;
    std::string m_key;
};

} // namespace core

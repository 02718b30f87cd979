#pragma once

#include "core/state/datakeeper.h"

namespace core {

/// The one live state. Its records are changed in place, so no change can be lost with a copy.
struct GameData : DataKeeper {
    GameData() = default;
    GameData(const GameData &) = delete;

    void SetDataKeeper(DataKeeper value) { DataKeeper::operator=(std::move(value)); }

    /// Replaces every custom question with that text.
    void EditQuestion(const Question &question, const QString &oldText);

    void RemoveCustomPlayer(const QString &name);
    /// Renames the player, and the party game's row that bears their name with them.
    void setDisplayName(const QString &name);
    void ResetCustomPlayersScore();

    /// Sets up the calendar and the missions where they never were.
    void fillFirstRunDefaults();
};

/// What the server hands out at sign-in. Never saved.
struct ServerLogic {
    int Plus = 0;
    QString AvatarUrl;
    QString Mobile;
    QString Device;
    int isbaned = 0;
    QString Key; ///< The signing token.
};

} // namespace core

#pragma once

#include "core/state/datakeeper.h"

#include <QObject>

namespace partygame {

/// A player as the lists and the wheel show them.
struct PlayerRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(int score MEMBER score)

public:
    QString name;
    int avatar = 0;
    int score = 0;
};

inline QList<PlayerRow> rowsOf(const QList<core::CustomPlayer> &players)
{
    QList<PlayerRow> rows;
    for (const core::CustomPlayer &player : players)
        rows.append({player.playerName, player.avatarName, player.playerScore});
    return rows;
}

} // namespace partygame

#pragma once

#include "platform/content.h"
#include "ui/pictures/sprites.h"

#include <QObject>

namespace tournaments {

/// Bottle ids count from 1.
inline QString bottlePicture(int id)
{
    return platform::entryAt(ui::Bottles(), id - 1);
}

/// Bottles of one kind: those that the player has, and of a target those that it asks for.
struct BottleRow {
    Q_GADGET
    Q_PROPERTY(int bottleId MEMBER bottleId)
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(int wanted MEMBER wanted)

public:
    int bottleId = 0;
    int count = 0;
    int wanted = 0;

    QString picture() const { return bottlePicture(bottleId); }
};

} // namespace tournaments

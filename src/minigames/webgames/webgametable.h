#pragma once

#include "wire/record.h"

#include <QList>
#include <QString>

namespace minigames {

struct WebGame {
    QString page; ///< The last segment of its address.
    QString title;
    QString emoji;
    WIRE_RECORD(page, title, emoji)
};

QList<WebGame> loadWebGames();

} // namespace minigames

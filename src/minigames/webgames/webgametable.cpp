/*
 * Loads the web games as a list from a JSON content table.
 */
#include "minigames/webgames/webgametable.h"

#include "platform/content.h"

namespace minigames {

QList<WebGame> loadWebGames()
{
    return platform::loadContent<QList<WebGame>>("tables/webgames.json");
}

} // namespace minigames

/*
 * Loads the chat's tables from JSON on the first call and shares that one copy with later callers.
 */
#include "chat/room/catalogue.h"

#include "platform/content.h"

namespace chat {

const Catalogue &catalogue()
{
    static const auto tables = platform::loadContent<Catalogue>("tables/chat.json");
    return tables;
}

} // namespace chat

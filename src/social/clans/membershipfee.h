#pragma once

#include <QString>

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// Whether the player has the level and the coins to found or join a clan. If not, says why and offers help.
bool mayPay(core::Services &services, menu::MenuCanvasTransition &menu, int level, const QString &tooLow,
            int price);

/// A new clan starts the pet's missions of the day afresh, and costs its price.
void payForClan(core::Services &services, int price);

} // namespace social

#pragma once

#include <QString>

namespace core {
struct DataKeeper;
}

namespace menu {

/// Makes the state that of a player who has just chosen a name and an avatar.
void giveStartingValues(core::DataKeeper &state, const QString &name, int avatar);

} // namespace menu

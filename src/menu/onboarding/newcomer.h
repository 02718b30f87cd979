#pragma once

#include <QString>

namespace core {
struct DataKeeper;
}

namespace menu {

/// Why a name is refused, or empty. White space does not count towards its length.
QString nameError(const QString &name);

/// Makes the state that of a player who has just chosen a name and an avatar.
void giveStartingValues(core::DataKeeper &state, const QString &name, int avatar);

} // namespace menu

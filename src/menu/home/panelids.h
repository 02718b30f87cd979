#pragma once

#include "menu/screenids.h"

/// The panels that only the home screen opens.
namespace menu::screens {

inline constexpr char boardChoice[] = "boardChoice";
inline constexpr char information[] = "panel_Info";
inline constexpr char phoneKeypad[] = "PanelPhone";

} // namespace menu::screens

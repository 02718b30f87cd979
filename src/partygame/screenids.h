/*
 * Gives the stage ids under which the party game's controllers are built and reached by
 * transitions, with two taken over from the menu.
 */
#pragma once

#include "menu/screenids.h"

namespace partygame::screens {

using menu::screens::home;
using menu::screens::packChoice;

inline constexpr char players[] = "addPlayerCanvas";
inline constexpr char wheel[] = "bottleCanvas";
inline constexpr char turn[] = "truthOrDareCanvas";
inline constexpr char scores[] = "scoreCanvas";
inline constexpr char bank[] = "questionBankCanvas";
inline constexpr char editor[] = "editorCanvas";
inline constexpr char fastBottle[] = "FastGameCanvas";

} // namespace partygame::screens

/*
 * Names the ids of the profile's screens, kept together so that each is spelled in one place.
 */
#pragma once

#include "menu/screenids.h"

namespace profile::screens {

using menu::screens::ownProfile;

inline constexpr char photoChoice[] = "panelCamera";
inline constexpr char camera[] = "camera";
inline constexpr char gallery[] = "gallery";
inline constexpr char cropper[] = "cropper";
inline constexpr char shareInvite[] = "shareInvite";

} // namespace profile::screens

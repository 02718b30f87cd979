#pragma once

#include "minigames/shooter/characters.h"
#include "minigames/shooter/progress.h"
#include "minigames/shooter/soundmanager.h"

namespace core {
struct Services;
}

namespace minigames {

/// What outlasts a run of the ball shooter: its purse, scores, levels, stock, characters and sound.
struct ShooterState {
    explicit ShooterState(core::Services &services);

    DataController data;
    CoinManagerdrenvo coins;
    ScoreManagerdrenvo score;
    ItemsManager items;
    CharacterManager characters;
    SoundManagerdrenvo sound;
    int MissilePrice = 0;
    int BombPrice = 0;
    int LasserPrice = 0;

    /// The chosen character's outline, around the cannon's centre in field units.
    std::vector<Vec> cannonOutline(float size) const;
};

} // namespace minigames

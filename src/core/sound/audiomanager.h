#pragma once

#include "platform/sound/audiosource.h"

namespace core {

struct GameData;

/// The music, the effects and the keyboard's clicks. Clips are named as in content/sounds/recipes.
class AudioManager
{
public:
    AudioManager(platform::SoundDevice &device, const GameData &gameData);

    /// The kit's buttons play this themselves.
    void PlayButton() { PlaySoundEffect("click"); }
    void KeyboardButton() { KeyboardEffectsAudioSource.playOneShot("click"); }
    void PlaySoundEffect(const QString &clip) { soundEffectsAudioSource.playOneShot(clip); }

    /// Replaces the effect that is looping, at the normal pitch and volume.
    void PlayLoopSoundEffect(const QString &clip);
    void StopLoopSoundEffect() { loopSoundEffectsAudioSource.stop(); }

    void PlayBackgroundMusic() { musicAudioSource.playLoop("music"); }
    void StopBackgroundMusic() { musicAudioSource.stop(); }

    void MuteMusic(bool muted) { musicAudioSource.setMuted(muted); }
    void MuteSoundEffects(bool muted);

    /// Applies the stored mute switches.
    void UpdateSources();

    platform::AudioSource loopSoundEffectsAudioSource;

private:
    const GameData &m_gameData;
    platform::AudioSource musicAudioSource;
    platform::AudioSource soundEffectsAudioSource;
    platform::AudioSource KeyboardEffectsAudioSource;
};

} // namespace core

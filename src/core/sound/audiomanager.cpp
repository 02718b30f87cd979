/*
 * Plays music, effects, the looping effect and keyboard clicks through four sources on one device,
 * so that none cuts off another. The stored mute switches are applied at construction and again
 * whenever UpdateSources() is called.
 */
#include "core/sound/audiomanager.h"

#include "core/state/gamedata.h"

namespace core {

AudioManager::AudioManager(platform::SoundDevice &device, const GameData &gameData)
    : loopSoundEffectsAudioSource(device),
      m_gameData(gameData),
      musicAudioSource(device),
      soundEffectsAudioSource(device),
      KeyboardEffectsAudioSource(device)
{
    UpdateSources();
}

void AudioManager::PlayLoopSoundEffect(const QString &clip)
{
    // This source is public, so other code may have left it at another pitch or volume.
    loopSoundEffectsAudioSource.setPitch(1);
    loopSoundEffectsAudioSource.setVolume(1);
    loopSoundEffectsAudioSource.playLoop(clip);
}

void AudioManager::MuteSoundEffects(bool muted)
{
    soundEffectsAudioSource.setMuted(muted);
    loopSoundEffectsAudioSource.setMuted(muted);
}

void AudioManager::UpdateSources()
{
    MuteMusic(m_gameData.MusicMute);
    MuteSoundEffects(m_gameData.SoundEffectsMute);
}

} // namespace core

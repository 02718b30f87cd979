/*
 * Plays clips on a pool of OpenAL sources, the voices, which grows on demand up to maxVoices. Each
 * playback goes through start, which takes a voice from freeVoice and gives it the clip and the
 * current levels. m_voices is ordered by start, latest last. OpenAL is called only after
 * m_device.select() has succeeded.
 */
#include "platform/sound/audiosource.h"

#include "platform/sound/sounddevice.h"

#include <AL/al.h>

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t maxVoices = 12;

bool isSounding(unsigned voice)
{
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

AudioSource::~AudioSource()
{
    if (m_device.select())
        alDeleteSources(int(m_voices.size()), m_voices.data());
}

void AudioSource::playOneShot(const QString &clip)
{
    start(clip, false);
}

void AudioSource::playLoop(const QString &clip)
{
    // Silences every voice, one-shots included.
    stop();
    start(clip, true);
}

void AudioSource::stop()
{
    if (m_device.select())
        alSourceStopv(int(m_voices.size()), m_voices.data());
}

bool AudioSource::isPlaying() const
{
    return m_device.select() && std::ranges::any_of(m_voices, isSounding);
}

void AudioSource::setVolume(double volume)
{
    m_volume = volume;
    applyLevels();
}

void AudioSource::setPitch(double pitch)
{
    m_pitch = pitch;
    applyLevels();
}

void AudioSource::setMuted(bool muted)
{
    m_muted = muted;
    applyLevels();
}

void AudioSource::start(const QString &clip, bool looping)
{
    if (!m_device.select())
        return;
    const unsigned voice = freeVoice();
    // A voice taken over may still sound, and OpenAL refuses to change the buffer of a playing
    // source.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(m_device.buffer(clip)));
    alSourcei(voice, AL_LOOPING, looping);
    // A new source has OpenAL's default gain and pitch, so the levels are set before it plays.
    applyLevels();
    alSourcePlay(voice);
}

unsigned AudioSource::freeVoice()
{
    auto idle = std::ranges::find_if_not(m_voices, isSounding);
    if (idle == m_voices.end() && m_voices.size() < maxVoices) {
        alGenSources(1, &m_voices.emplace_back());
        return m_voices.back();
    }
    // With all 12 voices sounding, the one started longest ago is cut off and reused.
    if (idle == m_voices.end())
        idle = m_voices.begin();
    // Moves the chosen voice to the end and keeps the others in order: with 5 chosen, [3, 5, 7]
    // becomes [3, 7, 5].
    std::rotate(idle, idle + 1, m_voices.end());
    return m_voices.back();
}

void AudioSource::applyLevels() const
{
    if (!m_device.select())
        return;
    for (const unsigned voice : m_voices) {
        // Muting leaves m_volume alone, so unmuting brings the old volume back.
        alSourcef(voice, AL_GAIN, m_muted ? 0.0f : float(m_volume));
        alSourcef(voice, AL_PITCH, float(m_pitch));
    }
}

} // namespace platform

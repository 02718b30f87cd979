/*
 * Plays blocks of samples through one OpenAL source and one buffer, both made in the constructor
 * and reused by each play. The SoundDevice must outlive this object, since the destructor selects
 * it again. Without a device, playing does nothing.
 */
#include "platform/sound/streamsource.h"

#include "platform/sound/sounddevice.h"

#include <AL/al.h>

namespace platform {

StreamSource::StreamSource(SoundDevice &device) : m_device(device)
{
    if (!m_device.select())
        return;
    alGenSources(1, &m_source);
    alGenBuffers(1, &m_buffer);
}

StreamSource::~StreamSource()
{
    if (!m_device.select())
        return;
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
}

void StreamSource::play(std::span<const qint16> samples, int sampleRate)
{
    if (!m_device.select())
        return;
    // A buffer cannot be refilled while a source holds it.
    alSourceStop(m_source);
    // Detaching the buffer frees it for the new samples; it is attached again once filled.
    alSourcei(m_source, AL_BUFFER, 0);
    alBufferData(m_buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size_bytes()), sampleRate);
    alSourcei(m_source, AL_BUFFER, ALint(m_buffer));
    alSourcePlay(m_source);
}

} // namespace platform

#pragma once

#include <span>

#include <QtGlobal>

namespace platform {

class SoundDevice;

/// A channel of the mix for sound that arrives while it is being made, such as a voice.
class StreamSource
{
public:
    explicit StreamSource(SoundDevice &device);
    StreamSource(const StreamSource &) = delete;
    ~StreamSource();

    /// Cuts off what is still sounding, so that a stream never falls behind.
    void play(std::span<const qint16> samples, int sampleRate);

private:
    SoundDevice &m_device;
    unsigned m_source = 0;
    unsigned m_buffer = 0;
};

} // namespace platform

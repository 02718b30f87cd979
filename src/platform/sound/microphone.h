#pragma once

#include "platform/async/scope.h"

#include <QByteArray>

struct ALCdevice_struct;

namespace platform {

class SoundDevice;

/// Records in chunks, each the Base64 text of 16-bit little-endian mono samples.
class Microphone
{
public:
    static constexpr int sampleRate = 16000;
    static constexpr Duration chunkLength = 400ms;

    using AudioDataCallback = std::function<void(const QByteArray &base64Audio)>;

    Microphone(SoundDevice &device, Scheduler &scheduler) : m_device(device), m_listening(scheduler) {}
    ~Microphone() { stopRecording(); }

    void setAudioDataCallback(AudioDataCallback callback) { onAudioData = std::move(callback); }

    /// False when there is no microphone, or the system keeps it from us.
    bool startRecording();
    void stopRecording();

private:
    Task<> listen();
    std::vector<qint16> takeSamples();

    SoundDevice &m_device;
    ALCdevice_struct *m_capture = nullptr;
    AudioDataCallback onAudioData;
    Scope m_listening;
};

} // namespace platform

/*
 * Turns recorded sound into Base64 chunks for a callback. startRecording picks the source, either
 * an OpenAL capture device or the samples waiting in SoundDevice::recordedVoice, and starts the
 * listen loop. The loop polls takeSamples, gathers the bytes and hands on full chunks until
 * stopRecording cancels it.
 */
#include "platform/sound/microphone.h"

#include "platform/sound/sounddevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <QtEndian>

namespace platform {
namespace {

constexpr Duration pollInterval = 10ms;

// At 16000 samples a second, the 10 ms poll comes to 160 samples and the 400 ms chunk to 6400.
constexpr int samplesIn(Duration duration)
{
    return int(Microphone::sampleRate * duration / 1s);
}

} // namespace

bool Microphone::startRecording()
{
    stopRecording();
    if (m_device.recordedVoice.empty()) {
        // Room for 12800 samples, so a poll may come almost 800 ms late before sound is lost.
        m_capture = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, samplesIn(2 * chunkLength));
        if (!m_capture)
            return false;
        alcCaptureStart(m_capture);
    }
    listen();
    return true;
}

void Microphone::stopRecording()
{
    // The loop ends before the device closes, so it cannot poll a closed one.
    m_listening.cancel();
    if (m_capture)
        alcCaptureCloseDevice(std::exchange(m_capture, nullptr));
}

Task<> Microphone::listen()
{
    constexpr qsizetype chunkBytes = samplesIn(chunkLength) * sizeof(qint16);
    for (QByteArray pcm;;) {
        co_await m_listening.delay(pollInterval);
        std::vector<qint16> samples = takeSamples();
        qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), samples.data());
        pcm.append(reinterpret_cast<const char *>(samples.data()),
                   qsizetype(samples.size() * sizeof(qint16)));
        // A chunk is 12800 bytes. A late poll can complete several; the remainder waits for the
        // next poll.
        for (; pcm.size() >= chunkBytes; pcm.remove(0, chunkBytes)) {
            if (onAudioData)
                onAudioData(pcm.first(chunkBytes).toBase64());
        }
    }
}

std::vector<qint16> Microphone::takeSamples()
{
    if (!m_capture) {
        std::vector<qint16> &voice = m_device.recordedVoice;
        const auto end = voice.begin() + std::min<std::ptrdiff_t>(samplesIn(pollInterval), std::ssize(voice));
        const std::vector<qint16> samples(voice.begin(), end);
        voice.erase(voice.begin(), end);
        return samples;
    }
    ALCint available = 0;
    alcGetIntegerv(m_capture, ALC_CAPTURE_SAMPLES, 1, &available);
    std::vector<qint16> samples(available);
    if (available > 0)
        alcCaptureSamples(m_capture, samples.data(), available);
    return samples;
}

} // namespace platform

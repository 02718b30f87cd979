#pragma once

#include <QHash>
#include <QString>

#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace platform {

/// The mixer, and the clips loaded into it. With no sound device the game runs silently.
class SoundDevice
{
public:
    enum class Output { Speakers, Memory };
    static constexpr int sampleRate = 44100;

    explicit SoundDevice(Output output = Output::Speakers);
    SoundDevice(const SoundDevice &) = delete;
    ~SoundDevice();

    /// Directs the OpenAL calls that follow to this device. False when there is none.
    bool select() const;

    /// The OpenAL buffer of a clip such as "click", loaded on first use.
    unsigned buffer(const QString &clip);

    /// The next samples of the mix, when the output is memory.
    std::vector<qint16> render(int sampleCount);

    /// While this holds samples, a microphone takes them instead of listening.
    std::vector<qint16> recordedVoice;

private:
    ALCdevice_struct *m_device = nullptr;
    ALCcontext_struct *m_context = nullptr;
    QHash<QString, unsigned> m_buffers;
};

} // namespace platform

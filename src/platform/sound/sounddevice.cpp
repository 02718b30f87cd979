/*
 * Opens an OpenAL device and context, for the speakers or for a loopback that render reads from
 * memory. Clips are loaded into OpenAL buffers on first use and kept by name until the destructor.
 * Without a context, select returns false and buffer returns 0, which callers must expect.
 */
#include "platform/sound/sounddevice.h"

#include "platform/content.h"
#include "platform/device/files.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.sound")

// The build renders every clip as 16-bit mono behind a plain header.
constexpr int wavHeaderSize = 44;

} // namespace

SoundDevice::SoundDevice(Output output)
{
    // Pairs of attribute and value, ended by 0. They fix the loopback's mix as 16-bit mono, the
    // layout that render's vector holds.
    const ALCint memoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_MONO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_SHORT_SOFT,
                                   ALC_FREQUENCY,
                                   sampleRate,
                                   0};
    const bool inMemory = output == Output::Memory;
    // Probing for a JACK server loads its libraries, a few megabytes for a sound server that phones lack.
    if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "pulse,alsa,oss");
    m_device = inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_device)
        m_context = alcCreateContext(m_device, inMemory ? memoryFormat : nullptr);
    if (!m_context)
        qCInfo(log) << "There is no sound device; the game runs silently.";
}

SoundDevice::~SoundDevice()
{
    // Buffers can be deleted only while their context is current, and a context must be released
    // before it is destroyed. Clips that failed to load are kept as 0, which OpenAL ignores.
    if (select()) {
        for (const unsigned buffer : std::as_const(m_buffers))
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

bool SoundDevice::select() const
{
    return m_context && (alcGetCurrentContext() == m_context || alcMakeContextCurrent(m_context));
}

unsigned SoundDevice::buffer(const QString &clip)
{
    // A new entry starts as 0 and stays so when loading fails, so the next call tries again.
    unsigned &buffer = m_buffers[clip];
    if (buffer != 0 || !select())
        return buffer;

    const QByteArray wav = readFile(resourcePath("sounds/" + clip + ".wav")).value_or(QByteArray());
    // A file that cannot be read counts as empty, and one with a header alone has no sound either.
    if (wav.size() <= wavHeaderSize) {
        qCCritical(log) << "There is no clip named" << clip;
        return 0;
    }
    alGenBuffers(1, &buffer);
    // A file of 88244 bytes leaves 88200 after the header: 44100 samples, or one second.
    alBufferData(buffer, AL_FORMAT_MONO16, wav.data() + wavHeaderSize, int(wav.size()) - wavHeaderSize,
                 sampleRate);
    return buffer;
}

std::vector<qint16> SoundDevice::render(int sampleCount)
{
    std::vector<qint16> samples(sampleCount);
    alcRenderSamplesSOFT(m_device, samples.data(), sampleCount);
    return samples;
}

} // namespace platform

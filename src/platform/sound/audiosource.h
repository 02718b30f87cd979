#pragma once

#include <QString>

#include <vector>

namespace platform {

class SoundDevice;

/// A channel of the mix. Volume, pitch and muting apply to all that it plays.
class AudioSource
{
public:
    explicit AudioSource(SoundDevice &device) : m_device(device) {}
    AudioSource(const AudioSource &) = delete;
    ~AudioSource();

    /// Plays over whatever is sounding.
    void playOneShot(const QString &clip);

    /// Replaces whatever is sounding.
    void playLoop(const QString &clip);

    void stop();
    bool isPlaying() const;

    double volume() const { return m_volume; }
    double pitch() const { return m_pitch; }
    void setVolume(double volume);
    void setPitch(double pitch);
    void setMuted(bool muted);

private:
    void start(const QString &clip, bool looping);
    unsigned freeVoice();
    void applyLevels() const;

    SoundDevice &m_device;
    std::vector<unsigned> m_voices; ///< The one that started first comes first.
    double m_volume = 1;
    double m_pitch = 1;
    bool m_muted = false;
};

} // namespace platform

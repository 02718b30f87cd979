/*
 * Plays the shooter's sounds so that each further overlapping copy of a clip is quieter, up to a
 * limit. Each clip has a channel with a limiter and one source per allowed copy, and the limiter's
 * answer picks the source. The mute setting lives in the preferences and is applied to every
 * source.
 */
#include "minigames/shooter/soundmanager.h"

#include "platform/content.h"
#include "platform/device/preferences.h"
#include "platform/sound/sounddevice.h"

#include <QFileInfo>

namespace minigames {

namespace {

const QString MUTE_PREF_KEY = "MutePreference";
constexpr int MUTED = 1;
constexpr int UN_MUTED = 0;

// In the order of Sound, whose value is the index PlaySound uses, so a new sound needs its clip at
// the same place.
constexpr std::array clips{"shooter_button",    "shooter_item", "shooter_hit",   "shooter_explode",
                           "shooter_game_over", "shooter_tick", "shooter_unlock"};

// Works the length out from the file size, at two bytes a sample after the header. A missing file
// has size 0, and max keeps its length from going negative.
platform::Duration lengthOf(const QString &clip)
{
    constexpr qint64 header = 44;
    constexpr qint64 bytesPerSecond = 2 * platform::SoundDevice::sampleRate;
    const qint64 size = QFileInfo(platform::resourcePath("sounds/" + clip + ".wav")).size();
    return platform::Duration(std::max<qint64>(size - header, 0) * 1000 / bytesPerSecond);
}

} // namespace

double SoundLimiter::request(platform::Duration now, platform::Duration length)
{
    // Ended copies go first, so they neither fill the limit nor lower the new copy's volume.
    std::erase_if(m_ends, [now](platform::Duration end) { return end <= now; });
    if (int(m_ends.size()) >= maxSimultaneousSounds)
        return 0;
    // A copy stops counting before it has quite faded.
    m_ends.push_back(now + length * 7 / 10);
    return 1.0 / double(m_ends.size());
}

struct SoundManagerdrenvo::Channel {
    QString clip;
    platform::Duration length;
    SoundLimiter limiter;
    // One source for each copy, since a source's volume applies to all that it plays.
    std::vector<std::unique_ptr<platform::AudioSource>> copies;
};

SoundManagerdrenvo::SoundManagerdrenvo(platform::SoundDevice &device, platform::Preferences &preferences,
                                       const platform::Scheduler &scheduler)
    : m_preferences(preferences), m_scheduler(scheduler)
{
    for (const char *clip : clips) {
        auto channel = std::make_unique<Channel>(Channel{clip, lengthOf(clip), {}, {}});
        for (int copy = 1; copy <= SoundLimiter::maxSimultaneousSounds; ++copy) {
            auto &source = channel->copies.emplace_back(std::make_unique<platform::AudioSource>(device));
            source->setVolume(1.0 / copy);
        }
        m_channels.push_back(std::move(channel));
    }
    // Comes after the loop because it walks the channels built there.
    applyMute(IsMuted());
}

SoundManagerdrenvo::~SoundManagerdrenvo() = default;

void SoundManagerdrenvo::PlaySound(Sound sound)
{
    Channel &channel = *m_channels.at(std::size_t(sound));
    const double volume = channel.limiter.request(m_scheduler.elapsed(), channel.length);
    // Turns 1/n back into index n - 1: a volume of 1/3 rounds to 3 and picks index 2. At 0 the
    // limit is reached and nothing plays.
    if (volume > 0)
        channel.copies.at(std::size_t(std::lround(1 / volume) - 1))->playOneShot(channel.clip);
}

bool SoundManagerdrenvo::IsMuted() const
{
    return m_preferences.number(MUTE_PREF_KEY, UN_MUTED) == MUTED;
}

void SoundManagerdrenvo::ToggleMute()
{
    const bool muted = !IsMuted();
    m_preferences.setNumber(MUTE_PREF_KEY, muted ? MUTED : UN_MUTED);
    applyMute(muted);
}

void SoundManagerdrenvo::applyMute(bool muted)
{
    for (const auto &channel : m_channels) {
        for (const auto &copy : channel->copies)
            copy->setMuted(muted);
    }
}

} // namespace minigames

#pragma once

#include "minigames/shooter/field.h"
#include "platform/async/scheduler.h"
#include "platform/sound/audiosource.h"

#include <array>
#include <memory>

namespace platform {
class Preferences;
class SoundDevice;
} // namespace platform

namespace minigames {

/// Copies of one sound at once, each quieter than the one before.
class SoundLimiter
{
public:
    static constexpr int maxSimultaneousSounds = 7;

    /// The volume of a new copy that plays for `length`, or 0 when it would be one too many.
    double request(platform::Duration now, platform::Duration length);

private:
    std::vector<platform::Duration> m_ends; ///< When each playing copy stops counting.
};

/// The game's effects, with a mute switch of their own.
class SoundManagerdrenvo
{
public:
    SoundManagerdrenvo(platform::SoundDevice &device, platform::Preferences &preferences,
                       const platform::Scheduler &scheduler);
    ~SoundManagerdrenvo();

    void PlaySound(Sound sound);

    bool IsMuted() const;
    void ToggleMute();

private:
    struct Channel;

    void applyMute(bool muted);

    platform::Preferences &m_preferences;
    const platform::Scheduler &m_scheduler;
    std::vector<std::unique_ptr<Channel>> m_channels;
};

} // namespace minigames

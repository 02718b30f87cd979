/*
 * Tests sounds by loudness: the device renders into memory, and the highest sample of a stretch
 * shows what was playing.
 */
#include "core/sound/audiomanager.h"
#include "core/state/gamedata.h"
#include "platform/sound/sounddevice.h"

#include <gmock/gmock.h>

namespace core {

TEST(Audio, EffectsOverlapAndMutingSparesTheKeyboard)
{
    platform::SoundDevice device(platform::SoundDevice::Output::Memory);
    const GameData state;
    AudioManager audio(device, state);
    const auto peak = [&] { return std::ranges::max(device.render(platform::SoundDevice::sampleRate)); };

    audio.PlayButton();
    const int oneClick = peak();
    EXPECT_GT(oneClick, 500);
    audio.PlayButton();
    audio.PlayButton();
    // Two clicks started together add up to twice the peak of one, give or take a fifth of a
    // click.
    EXPECT_NEAR(peak(), 2 * oneClick, oneClick / 5);

    audio.PlayLoopSoundEffect("wait");
    // Muting must silence the loop that is already playing, while the keyboard's click is still
    // heard.
    audio.MuteSoundEffects(true);
    EXPECT_LT(peak(), 5);
    audio.KeyboardButton();
    EXPECT_GT(peak(), 500);
}

} // namespace core

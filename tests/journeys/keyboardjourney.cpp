/*
 * Taps named keys of the on-screen keyboard and checks the text that reaches the selected entry.
 * One test types into a game field and restarts the player to see that the palette persists; the
 * other selects its own entry, which allows emoji.
 */
#include "core/keyboard/keysmanger.h"
#include "support/world.h"

namespace test {

TEST(KeyboardJourney, TypesHoldsDeletesAndKeepsItsPalette)
{
    World world;
    Player &player = world.addPlayer("سارا");
    player.tap("startButton");
    player.tap("pack1");
    player.tap("statementInput");
    const core::TextEntry &entry = *player.services().keyboard.textSelect();

    // Held, this key types آ; tapped, as below, it types ا.
    player.hold("key_ا", 400ms);
    player.tap("key_ر");
    player.tap("key_ا");
    player.tap("key_language");
    player.tap("key_keyboard_capslock");
    player.tap("key_Q");
    player.tap("paletteButton");
    player.shot("keyboard-english");
    player.tap("key_symbols");
    player.shot("keyboard-symbols");
    player.tap("key_7");
    EXPECT_EQ(entry.text(), "آراQ7");

    player.tap("key_backspace");
    EXPECT_EQ(entry.text(), "آراQ");
    // One hold has to clear all four characters left.
    player.hold("key_backspace", 400ms);
    EXPECT_EQ(entry.text(), "");
    EXPECT_FALSE(player.sees("btnsend"));

    player.tap("emojiButton");
    player.waitForToast("این ویژگی در چت فعال می باشد");
    player.restart();
    EXPECT_EQ(player.profile().palletKeyboard, 1);
}

TEST(KeyboardJourney, EmojiAreTypedAndDeletedWhole)
{
    World world;
    Player &player = world.addPlayer("سارا");
    core::TextEntry entry(player.services().keyboard, {.maxLines = 2, .allowsEmoji = true});
    entry.setText("۱\nسلام 12 <sprite=\"emoji\" name=\"1f600\"> خوبی\n۳");
    entry.select();
    player.tap("emojiButton");
    player.tap("key_😂");
    player.shot("keyboard-emoji");

    // Each backspace takes a whole emoji: first the thumb with its skin tone, two code points,
    // then the entire sprite tag.
    entry.setText("a<sprite=\"emoji\" name=\"1f600\">👍🏽");
    for (const char *left : {"a<sprite=\"emoji\" name=\"1f600\">", "a"}) {
        player.tap("key_backspace");
        EXPECT_EQ(entry.text(), left);
    }
}

} // namespace test

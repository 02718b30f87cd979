/*
 * Plays a scripted five-player game in a simulated world and saves the host's window as numbered
 * PNG frames. GoogleTest skips it unless disabled tests are requested, and VELQORA_SHOTS_DIR must
 * name a writable directory.
 */
#include "support/world.h"

#include <QQuickWindow>

namespace test {

// The script of the information video. tools/record-intro runs it and joins the frames.
TEST(IntroFilm, DISABLED_Record)
{
    constexpr auto frameTime = 48ms;
    World world;
    Player &host = world.addPlayer("سارا", [](core::DataKeeper &state) {
        state.CustomPlayers = {{"سارا", 0}, {"امیر", 1}, {"نگار", 2}, {"رضا", 3}, {"مهسا", 4}};
    });
    host.window().resize(396, 704);

    // Counts on across scenes, so none overwrites another's pictures.
    int frames = 0;
    const auto film = [&](platform::Duration length) {
        // A remainder shorter than a frame still gets one: 700ms gives 15 frames, not 14.
        for (; length > 0ms; length -= frameTime) {
            world.advance(frameTime);
            const QString name = QString::asprintf("/%04d.png", frames++);
            ASSERT_TRUE(host.window().grabWindow().save(qEnvironmentVariable("VELQORA_SHOTS_DIR") + name));
        }
    };

    world.advance(2s);
    film(2s);
    const std::pair<const char *, platform::Duration> scenes[]{
        {"startButton", 1500ms}, {"pack1", 1500ms},   {"playButton", 900ms},        {"uiSpinButton", 9500ms},
        {"dareButton", 3500ms},  {"okButton", 700ms}, {"uiEndMatchButton", 3500ms},
    };
    for (const auto &[button, length] : scenes) {
        host.tap(button);
        film(length);
    }
}

} // namespace test

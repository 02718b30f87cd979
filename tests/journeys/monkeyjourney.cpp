/*
 * Feeds one player's app a seeded stream of random input and checks, while the app runs, that its
 * coin and CountMassage never drop below zero. Each call of step() picks one action, plays it
 * through the window or the server, and lets the world's time run on so that the app can react
 * before the next. Taps aim mostly at controls gathered afresh from the live item tree, since the
 * screen changes from step to step.
 */
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "support/world.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace test {

namespace {

/// Every named item that a player could see and touch now. Not checked by the sanitizer, for the web view's
/// items, as in topmost().
__attribute__((no_sanitize("vptr"))) void collectControls(QQuickItem &item, QList<QQuickItem *> &controls)
{
    // A hidden, disabled or fully transparent item ends the walk here, children included. Opacity
    // needs this, since a child's own value can still read 1 under a parent at 0.
    if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0)
        return;
    if (!item.objectName().isEmpty() && item.width() > 0 && item.height() > 0)
        controls.append(&item);
    for (QQuickItem *child : item.childItems())
        collectControls(*child, controls);
}

int setting(const char *name, int fallback)
{
    // ok is false both for an unset variable and for text that is not a whole number, so either
    // gives the fallback; a 0 that was set stays 0.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Random taps, drags, keys, pauses and lost connections, seeded so that a failure can be replayed.
/// VELQORA_MONKEY_STEPS and VELQORA_MONKEY_SEED make a longer or another run.
class Monkey
{
public:
    Monkey(World &world, Player &player, std::uint32_t seed)
        : m_world(world), m_player(player), m_random(seed)
    {
    }

    void step()
    {
        // Starting an app that has quit takes up the whole step, without a draw.
        if (!m_player.isRunning()) {
            m_player.launch();
            m_world.advance(5s);
            return;
        }
        // Out of 100 draws, about 55 tap, 10 drag, 12 press keys, 3 pause, 2 lose the connection
        // and 18 only wait; a 78, for example, pauses.
        const int kind = m_random.range(0, 100);
        if (kind < 55)
            tapSomething();
        else if (kind < 65)
            m_player.drag(randomPoint(), randomPoint(), std::chrono::milliseconds(m_random.range(50, 600)));
        else if (kind < 77)
            pressSomething();
        else if (kind < 80)
            pauseAndResume();
        else if (kind < 82)
            dropTheConnection();
        else
            m_world.advance(std::chrono::milliseconds(m_random.range(50, 3000)));
    }

private:
    QPoint randomPoint()
    {
        const QQuickWindow &window = m_player.window();
        return {m_random.range(0, window.width()), m_random.range(0, window.height())};
    }

    void tapSomething()
    {
        QList<QQuickItem *> controls;
        collectControls(*m_player.window().contentItem(), controls);
        QPoint point = randomPoint();
        if (!controls.isEmpty() && m_random.range(0, 10) < 8) {
            const QQuickItem *control = controls[m_random.range(0, int(controls.size()))];
            point = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
        }
        // An item scrolled out of the window still counts as visible, so the centre of a control
        // can lie where no click would land.
        if (!m_player.window().contentItem()->contains(point))
            point = randomPoint();
        QTest::mouseClick(&m_player.window(), Qt::LeftButton, {}, point);
        m_world.advance(std::chrono::milliseconds(m_random.range(16, 800)));
    }

    void pressSomething()
    {
        static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left,
                                       Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Space};
        // With 8 keys the draw runs from 0 to 9: 0 to 7 press the key at that index, 8 and 9 type
        // a character instead.
        const int pick = m_random.range(0, int(std::size(keys)) + 2);
        if (pick < int(std::size(keys))) {
            QTest::keyClick(&m_player.window(), keys[pick]);
        } else {
            const QString letter = QString("سلامhey۱2!")[m_random.range(0, 10)];
            QTest::sendKeyEvent(QTest::Press, &m_player.window(), Qt::Key_A, letter, {});
            QTest::sendKeyEvent(QTest::Release, &m_player.window(), Qt::Key_A, letter, {});
        }
        m_world.advance(100ms);
    }

    void pauseAndResume()
    {
        m_player.window().setWindowStates(Qt::WindowMinimized);
        m_world.advance(std::chrono::milliseconds(m_random.range(100, 5000)));
        m_player.window().setWindowStates(Qt::WindowNoState);
        m_world.advance(500ms);
    }

    void dropTheConnection()
    {
        // The server is started again before the step ends, so an outage stays within one step and
        // the next action begins with the server up.
        m_world.server.stop();
        m_world.advance(std::chrono::milliseconds(m_random.range(500, 8000)));
        m_world.server.start();
        m_world.advance(1s);
    }

    World &m_world;
    Player &m_player;
    platform::Random m_random;
};

TEST(MonkeyJourney, RandomInputBreaksNothing)
{
    World world;
    Player &player = world.addPlayer("سارا");
    const auto seed = std::uint32_t(setting("VELQORA_MONKEY_SEED", 7));
    Monkey monkey(world, player, seed);

    const int steps = setting("VELQORA_MONKEY_STEPS", 300);

    for (int step = 0; step < steps; ++step) {
        monkey.step();
        if (player.isRunning()) {
            ASSERT_GE(player.profile().coin, 0) << "at step " << step << " of seed " << seed;
            ASSERT_GE(player.profile().CountMassage, 0) << "at step " << step << " of seed " << seed;
        }
    }

    // Whatever was waiting has had its answer or its time-out.
    world.advance(60s);
    if (player.isRunning()) {
        EXPECT_FALSE(player.services().stage.isShown("loadingPanel")) << "the busy overlay stayed up";
    }
}

} // namespace

} // namespace test

#pragma once

#include "app/game.h"
#include "core/state/savesystem.h"

#include <QPointF>
#include <QTemporaryDir>

class QQuickItem;

namespace test {

class World;

/// One device with the real game on it, played through real mouse and key events.
///
/// Controls are named by `objectName`, or by a path of them such as "popup/confirmButton". A view's name is
/// its screen's id. Of several visible items with one name, the topmost is meant.
class Player
{
public:
    Player(World &world, std::uint32_t seed);

    app::Options options;
    bool wantsGreeting = true;

    void launch();
    /// Ends the game as a crash would: with no pause, save or sync.
    void kill() { m_game.reset(); }
    /// Closes the window as a player would, and waits until the game has ended.
    void quit();
    /// Quits, launches and waits for home.
    void restart();
    bool isRunning() const { return m_game != nullptr; }

    core::Services &services() { return m_game->services(); }
    core::GameData &state() { return services().save.gameData; }
    core::Profile &profile() { return state().Profile; }
    int id() { return profile().profileId; }
    menu::MenuCanvasTransition &menu() { return *m_game->menu(); }
    QQuickWindow &window() { return m_game->window(); }

    /// Null unless it is visible now.
    QQuickItem *find(const QString &name);
    bool sees(const QString &name) { return find(name) != nullptr; }
    /// Whether any visible label holds this text.
    bool seesText(const QString &text);
    /// What a label or a button says, once it is visible.
    QString text(const QString &name);
    /// What a label shows, its digits as the player sees them.
    QString shown(const QString &name) { return waitFor(name).property("text").toString(); }

    QQuickItem &waitFor(const QString &name);
    void waitUntilGone(const QString &name);
    void waitForText(const QString &text);
    void waitForHome();
    /// Waits for a toast that holds this text, and forgets it and those before it.
    void waitForToast(const QString &text);

    /// Waits until the control is enabled and at rest, scrolls to it if need be, and yields its centre.
    QPoint reach(const QString &name);
    void tap(const QString &name);
    /// A tap at a point of the window, at once: for what moves and so is never at rest.
    void tapAt(QPoint point);
    void hold(const QString &name, platform::Duration duration);
    void drag(QPoint from, QPoint to, platform::Duration duration = platform::Duration(200));
    /// Presses at the first point, moves through the others with `each` between two reports, and lets go.
    void stroke(const QList<QPoint> &path, platform::Duration each = platform::Duration(20));
    void press(Qt::Key key);
    /// Taps a field and types on the physical keyboard.
    void type(const QString &field, const QString &text);

    /// Waits for a full-screen advert, lets it run to its end and closes it.
    void watchAdvert();
    /// Waits for the reward popup, takes the reward and yields the amount that it showed.
    int collectReward();

    /// Puts a picture where the game's photo picker finds it, saved `age` ago. Yields its path.
    QString keepPicture(const QString &name, const QImage &picture, std::chrono::hours age = {});

    /// Lets the screen settle. Under `./dev shots` it also keeps a picture of it.
    void shot(const QString &name);

    QStringList toasts;

private:
    void drawFrame();

    World &m_world;
    QTemporaryDir m_directory;
    std::unique_ptr<app::Game> m_game;
};

} // namespace test

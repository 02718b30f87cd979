/*
 * Plays the game as a person would: it launches the game inside the test, finds visible items by
 * object name or text, and sends mouse and key events to the window. The scheduler's pace is
 * manual, so steps that need game time to pass move it through the World. The constructor only
 * fills in the options; launch must come before any call that looks at or touches the window. Taps
 * go through reach, which waits until the item has come to rest.
 */
#include "support/player.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "menu/screenids.h"
#include "platform/device/lifecycle.h"
#include "support/items.h"
#include "support/world.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

using platform::Duration;

namespace test {

namespace {

QString captionOf(const QQuickItem &item)
{
    // An item without a value property, or with one that is not a string, is read by its text
    // instead.
    const QVariant value = item.property("value");
    return (value.typeId() == QMetaType::QString ? value : item.property("text")).toString();
}

} // namespace

Player::Player(World &world, std::uint32_t seed) : m_world(world)
{
    // These stay open to change until launch copies or reads them, and restart uses them again, so
    // the second run finds the first one's data directory.
    options = {.dataDirectory = m_directory.path(),
               .serverUrl = world.serverUrl(),
               .pictureFolders = {m_directory.filePath("Pictures")},
               .saveFolder = m_directory.filePath("Pictures/Velqora"),
               .settings = world.settings,
               .seed = seed,
               .pace = platform::Scheduler::Pace::Manual,
               .soundOutput = platform::SoundDevice::Output::Memory};
}

QString Player::keepPicture(const QString &name, const QImage &picture, std::chrono::hours age)
{
    const QDir folder(options.pictureFolders.front());
    folder.mkpath(".");
    const QString path = folder.filePath(name);
    picture.save(path);
    // The time is set after the save, which would stamp the file with the present. An age of 48
    // hours puts it 172800 seconds back.
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-std::chrono::seconds(age).count()),
                     QFileDevice::FileModificationTime);
    return path;
}

void Player::launch()
{
    m_game = std::make_unique<app::Game>(options);
    window().resize(390, 844);
    services().api.showdata = wantsGreeting;
    QObject::connect(&services().toast, &core::ToastCanvas::toasted,
                     [this](const QString &text) { toasts << text; });
}

void Player::quit()
{
    bool finished = false;
    // Connected before the window closes, so that an end reported during close is not missed.
    QObject::connect(&services().lifecycle, &platform::Lifecycle::finished, [&] { finished = true; });
    window().close();
    m_world.waitFor([&] { return finished; }, "the game to end");
    kill();
}

void Player::restart()
{
    quit();
    launch();
    waitForHome();
}

QQuickItem *Player::find(const QString &name)
{
    QQuickItem *item = window().contentItem();
    // Each step is sought below the item found for the one before: "panel_popupcoin/txt_coin"
    // takes the topmost visible panel_popupcoin, then looks for txt_coin inside it alone. A step
    // that fails leaves null, and the rest are skipped.
    for (const QString &step : name.split('/')) {
        if (item)
            item = topmost(*item, [&](QQuickItem &candidate) { return candidate.objectName() == step; });
    }
    return item;
}

bool Player::seesText(const QString &text)
{
    return topmost(*window().contentItem(), [&](QQuickItem &item) {
        return item.inherits("QQuickText") && captionOf(item).contains(text);
    });
}

QString Player::text(const QString &name)
{
    return captionOf(waitFor(name));
}

QQuickItem &Player::waitFor(const QString &name)
{
    m_world.waitFor([&] { return sees(name); }, name);
    // The reference lasts only as long as the item, so look it up again after anything that may
    // rebuild the view.
    return *find(name);
}

void Player::waitUntilGone(const QString &name)
{
    m_world.waitFor([&] { return !sees(name); }, name + " to go");
}

void Player::waitForText(const QString &text)
{
    m_world.waitFor([&] { return seesText(text); }, "the text " + text);
}

void Player::waitForHome()
{
    waitFor(menu::screens::home);
    m_world.advance(300ms);
}

void Player::waitForToast(const QString &text)
{
    m_world.waitFor(
        [&] {
            // Toasts are used up to and including the match. With A, B and C waiting, a wait for B
            // drops A and B and leaves C, so one toast cannot satisfy two waits.
            while (!toasts.isEmpty()) {
                if (toasts.takeFirst().contains(text))
                    return true;
            }
            return false;
        },
        "the toast " + text);
}

QPoint Player::reach(const QString &name)
{
    std::optional<QPoint> centre;
    Duration seenAt{-1};
    int stillFrames = 0;
    m_world.waitFor(
        [&] {
            QQuickItem *item = find(name);
            if (!item || !item->isEnabled() || effectiveOpacity(*item) < 0.3 || services().busy.isShown())
                return false;
            // Scrolling and drawing can move, hide or replace the item, so it is looked up again
            // before its place is read.
            scrollIntoView(*item);
            drawFrame();
            item = find(name);
            const QPoint now = item ? item->mapToScene(item->boundingRect().center()).toPoint() : QPoint();
            // While a reply is awaited no time passes, so a sliding item only seems to stand still.
            if (std::exchange(seenAt, m_world.elapsed()) == seenAt)
                return false;
            // The first sighting counts 0, and each later one at the same point adds 1, so the
            // item must be seen there at four different game times in a row. Any move sets the
            // count back to 0.
            stillFrames = std::exchange(centre, now) == now ? stillFrames + 1 : 0;
            return item && stillFrames >= 3;
        },
        name + " to be ready");
    return *centre;
}

void Player::tap(const QString &name)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, reach(name));
    QCoreApplication::processEvents();
}

void Player::tapAt(QPoint point)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
}

void Player::hold(const QString &name, Duration duration)
{
    // The point is taken once, so the release lands where the press did even if the item has moved
    // meanwhile.
    const QPoint point = reach(name);
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    m_world.advance(duration);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point);
}

void Player::drag(QPoint from, QPoint to, Duration duration)
{
    constexpr int steps = 10;
    QList<QPoint> path;
    for (int step = 0; step <= steps; ++step)
        path.append(from + (to - from) * step / steps);
    stroke(path, duration / steps);
}

void Player::stroke(const QList<QPoint> &path, Duration each)
{
    QTest::mousePress(&window(), Qt::LeftButton, {}, path.first());
    for (const QPoint point : path.sliced(1)) {
        // Game time moves before each point, so the game sees the stroke at its intended speed.
        // The path needs at least one point, for the press and the release.
        m_world.advance(each);
        QTest::mouseMove(&window(), point, int(each.count()));
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, path.last());
}

void Player::press(Qt::Key key)
{
    window().requestActivate();
    // requestActivate only asks for the focus; a key sent before the window is active could miss
    // the field.
    pumpUntil([this] { return window().isActive(); }, "the window's focus");
    QTest::keyClick(&window(), key);
}

void Player::type(const QString &field, const QString &text)
{
    window().requestActivate();
    tap(field);
    // The cursor goes to the end, so the new text follows whatever the field already holds.
    press(Qt::Key_End);
    // Goes by code points, so that a character made of two UTF-16 units arrives whole in one key
    // event. The field reads the event's text, which lets Key_A stand in for every character.
    for (const char32_t code : text.toUcs4()) {
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, &window(), Qt::Key_A, QString::fromUcs4(&code, 1), {});
    }
}

void Player::watchAdvert()
{
    waitFor("fullScreenAdvert/finishedNote");
    tap("fullScreenAdvert/closeButton");
}

int Player::collectReward()
{
    reach("panel_popupcoin/collectButton");
    // The amount is read before the tap closes the popup. Its commas must go first, as toInt would
    // give 0 for "1,250" instead of 1250.
    const int amount = text("panel_popupcoin/txt_coin").remove(',').toInt();
    tap("panel_popupcoin/collectButton");
    // The next reward may take its place at once.
    m_world.waitFor([this] { return !sees("panel_popupcoin/txt_coin"); }, "the reward popup to close");
    return amount;
}

void Player::shot(const QString &name)
{
    m_world.advance(450ms);
    // At rest, no price, balance, score or count is cut short. Layouts settle as a frame is drawn.
    drawFrame();
    // The predicate always returns false, so topmost serves as a walk over all visible items and
    // reports each cut number, not just the first.
    topmost(*window().contentItem(), [&](QQuickItem &item) {
        if (item.property("cutsNumber").toBool())
            ADD_FAILURE() << "On " << name.toStdString() << ", a label of width " << item.width() << " at "
                          << item.mapToScene({}).x() << ", " << item.mapToScene({}).y()
                          << " cuts a number short: " << item.property("value").toString().toStdString();
        return false;
    });
    // Without a folder no picture is saved, but the check for cut numbers above has still run.
    const QString folder = qEnvironmentVariable("VELQORA_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    // Pictures are decoded on a thread of their own, in real time, and then fade in over game time.
    const auto decoding = [this] {
        constexpr int loading = 2; // Image.Loading
        return topmost(*window().contentItem(), [](QQuickItem &item) {
            return item.inherits("QQuickImageBase") && item.property("status").toInt() == loading;
        });
    };
    if (decoding()) {
        pumpUntil([&] { return !decoding(); }, "the pictures");
        m_world.advance(150ms);
    }
    window().grabWindow().save(folder + '/' + name + ".png");
}

void Player::drawFrame()
{
    // Sent directly, not posted, so the window has handled the update by the time this returns;
    // reach and shot read the layout straight afterwards.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &update);
}

} // namespace test

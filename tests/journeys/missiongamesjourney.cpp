#include "core/ports/missions.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"
#include "support/missions.h"
#include "support/world.h"

#include <QQuickItem>
#include <QQuickWindow>

using core::DataKeeper;

namespace test {

namespace {

namespace screens = menu::screens;

class MissionGamesJourney : public testing::Test
{
protected:
    /// A player on a mission day that holds the scratch card, the spinner and the code game (day 5 has the
    /// card, 6 the colour bottle and the spinner, 7 the code game); each counts once.
    Player &addPlayer(int day, int coins = 500)
    {
        return world.addPlayer("سارا", [&](DataKeeper &state) {
            state.dailyMission = {
                .Timer = QString::fromStdString(wire::formatTime(world.server.clock().localTime())),
                .Day = day,
                .task = {{3}, {4}, {5}, {9}}};
            state.Profile.coin = coins;
        });
    }

    /// Opens a game from the games page of the missions panel, where the player comes back to after it.
    static void openGame(Player &player, const QString &tile)
    {
        if (!player.find("missionTab1"))
            player.tap("missionsButton");
        player.tap("missionTab1");
        player.tap(tile);
    }

    /// What the mission's row on the panel shows of its progress.
    static QString rowOf(Player &player, core::MissionId id)
    {
        player.tap("missionTab0");
        const QString shown = player.text(QString("mission%1/progress").arg(int(id)));
        player.tap("missionTab1");
        return shown;
    }

    static QPoint offset(QPoint point, int dx, int dy = 0) { return point + QPoint(dx, dy); }

    /// The share of the card that shows its paper, as drawn in the window once the toasts over it have gone.
    double bareShareOf(Player &player)
    {
        world.advance(3s);
        const QQuickItem &card = player.waitFor("cardManager");
        player.shot("mission-scratch-swept");
        const QImage drawn = player.window().grabWindow();
        const double scale = drawn.width() / double(player.window().width());
        const QRect area =
            QRectF(card.mapRectToScene(card.boundingRect()).topLeft() * scale, card.size() * scale)
                .toAlignedRect()
                .intersected(drawn.rect());
        int bare = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                bare += qGreen(drawn.pixel(x, y)) > 225; // the paper; the cover is darker everywhere
        }
        return double(bare) / (area.width() * area.height());
    }

    /// From the card's top left corner, without letting go, row after row across the whole card, each row in
    /// one jump from edge to edge.
    static QList<QPoint> sweep(Player &player)
    {
        const QQuickItem &card = player.waitFor("cardManager");
        const QRect area = card.mapRectToScene(card.boundingRect()).toRect().adjusted(2, 2, -2, -2);
        QList<QPoint> path{area.topLeft()};
        for (int y = area.top(), row = 0; y <= area.bottom(); y += 20, ++row) {
            path.append({row % 2 ? area.right() : area.left(), y});
            path.append({row % 2 ? area.left() : area.right(), y});
        }
        return path;
    }

    World world;
};

TEST_F(MissionGamesJourney, TheScratchCardIsScratchedThenGuessed)
{
    Player &host = addPlayer(5);
    openGame(host, "scratchButton");
    host.shot("mission-scratch");

    // Two strokes bare more than the first fifth of the card, which then takes no more.
    const QPoint centre = host.reach("cardManager");
    host.drag(offset(centre, -160, -40), offset(centre, 160, -40));
    EXPECT_TRUE(host.text("progressText").startsWith("درصد خراش : "));
    host.drag(offset(centre, -160, 40), offset(centre, 160, 40));
    host.waitForToast("ویدیو ببین تا شانس دوباره بگیری");
    const QString stopped = host.text("progressText");
    host.drag(offset(centre, -160, 0), offset(centre, 160, 0));
    EXPECT_EQ(host.text("progressText"), stopped);
    host.shot("mission-scratch-stopped");

    host.tap("ads_Scratch");
    host.watchAdvert();
    host.waitUntilGone("ads_Scratch");
    host.drag(offset(centre, -160, 0), offset(centre, 160, 0));
    EXPECT_NE(host.text("progressText"), stopped);

    const QString hidden = host.text("number1") + host.text("number2") + host.text("number3");
    for (int i = 0; i < 8; ++i) {
        if (host.text("Btn_number" + QString::number(i)) == hidden) {
            host.tap("Btn_number" + QString::number(i));
            break;
        }
    }
    host.waitForToast("درسته");
    EXPECT_EQ(missionProgress(host, core::MissionId::ScratchCard), 1);
    host.waitUntilGone(screens::scratchGame);
    EXPECT_EQ(rowOf(host, core::MissionId::ScratchCard), "1 از 1");
    EXPECT_EQ(host.profile().coin, 500);

    // A wrong pick costs a coin, and a second pick is not taken.
    openGame(host, "scratchButton");
    const QString first = host.text("Btn_number0");
    host.drag(offset(centre, -160, 0), offset(centre, 160, 0));
    const QString shown = host.text("number1") + host.text("number2") + host.text("number3");
    const QString wrong = first == shown ? host.text("Btn_number1") : first;
    host.tap(first == shown ? "Btn_number1" : "Btn_number0");
    const QString other = host.text("Btn_number2") == shown ? "Btn_number3" : "Btn_number2";
    const QQuickItem &button = *host.find(other);
    host.tapAt(button.mapToScene({button.width() / 2, button.height() / 2}).toPoint());
    host.waitForToast("غلطه");
    EXPECT_EQ(host.profile().coin, 499);
    EXPECT_EQ(missionProgress(host, core::MissionId::ScratchCard), 1);
    host.waitUntilGone(screens::scratchGame);
    EXPECT_NE(wrong, shown);
}

TEST_F(MissionGamesJourney, NoSweepOfTheCardBaresMoreThanItsLimit)
{
    Player &host = addPlayer(5);
    openGame(host, "scratchButton");
    ASSERT_EQ(bareShareOf(host), 0);

    for (const int limit : {20, 40}) {
        host.stroke(sweep(host));
        EXPECT_EQ(host.text("progressText"), "درصد خراش : " + QString::number(limit) + "%");
        const double bare = bareShareOf(host);
        EXPECT_LE(bare, limit / 100.0 + 0.015) << "at the limit of " << limit << "%";
        EXPECT_GE(bare, limit / 100.0 - 0.015) << "at the limit of " << limit << "%";
        host.tap("ads_Scratch");
        host.watchAdvert();
        host.waitUntilGone("ads_Scratch");
    }
}

TEST_F(MissionGamesJourney, TheColourBottleIsWonWithThreeRightShades)
{
    Player &host = addPlayer(6);
    openGame(host, "colorButton");
    host.shot("mission-colour");

    const auto pickAnswer = [&](bool right) {
        host.tap("btn_spin");
        world.advance(3100ms);
        const int segment = int(std::fmod(host.waitFor("bottleImage").rotation(), 360) / 45);
        const QColor shade =
            host.waitFor("circle_parent").property("colors").toList().value(segment).value<QColor>();
        for (int i = 0; i < 8; ++i) {
            const QString name = "Btn_color" + QString::number(i);
            const QColor button =
                host.waitFor(name).property("modelData").toMap().value("color").value<QColor>();
            if ((button == shade) == right)
                return host.tap(name);
        }
    };

    pickAnswer(true);
    host.waitForToast("درسته");
    EXPECT_EQ(host.text("count_round_color"), "تعداد درست : 1 / 3");

    // A wrong shade, and a countdown that runs out, each offer an advert that brings a new wheel.
    pickAnswer(false);
    host.waitForToast("غلطه");
    host.shot("mission-colour-missed");
    host.tap("btn_ads_color");
    host.watchAdvert();
    host.tap("btn_spin");
    world.advance(3100ms);
    host.shot("mission-colour-answer");
    world.advance(10100ms);
    EXPECT_FALSE(host.sees("panel_answercolor"));
    host.tap("btn_ads_color");
    host.watchAdvert();

    pickAnswer(true);
    pickAnswer(true);
    host.waitForToast("درسته");
    EXPECT_EQ(missionProgress(host, core::MissionId::ColorGame), 1);
    host.waitUntilGone(screens::colorGame);
    EXPECT_EQ(rowOf(host, core::MissionId::ColorGame), "1 از 1");
}

TEST_F(MissionGamesJourney, TheSpinnerIsWonWithSwipes)
{
    Player &host = addPlayer(6);
    openGame(host, "spinnerButton");
    host.shot("mission-spinner");
    const QPoint centre = host.reach("swipeArea");

    // Too short to count.
    host.drag(centre, offset(centre, 6), 100ms);
    EXPECT_EQ(host.text("CountCharkhesh"), "5 بار چرخش");

    for (int swipe = 0; swipe < 5 && missionProgress(host, core::MissionId::SpinnerGame) == 0; ++swipe) {
        host.drag(offset(centre, swipe % 2 ? 170 : -170), offset(centre, swipe % 2 ? -170 : 170), 100ms);
        if (swipe == 0)
            host.shot("mission-spinner-turning");
        world.advance(6500ms);
    }
    EXPECT_EQ(missionProgress(host, core::MissionId::SpinnerGame), 1);
    host.waitUntilGone(screens::spinnerGame);
    EXPECT_EQ(rowOf(host, core::MissionId::SpinnerGame), "1 از 1");

    // Five short swipes fall short, and an advert buys exactly one more.
    openGame(host, "spinnerButton");
    for (int swipe = 0; swipe < 5; ++swipe) {
        host.drag(centre, offset(centre, 30), 100ms);
        world.advance(1500ms);
    }
    host.tap("AdsSpinner");
    host.watchAdvert();
    EXPECT_EQ(host.text("CountCharkhesh"), "1 بار چرخش");
    host.drag(centre, offset(centre, 30), 100ms);
    world.advance(1500ms);
    EXPECT_EQ(host.text("CountCharkhesh"), "0 بار چرخش");
    EXPECT_TRUE(host.sees("AdsSpinner"));
    EXPECT_EQ(missionProgress(host, core::MissionId::SpinnerGame), 1);
}

TEST_F(MissionGamesJourney, TheCodeIsFoundRowByRow)
{
    Player &host = addPlayer(7, 2);
    // An unfinished mission's row leads to its help, and the help to the game.
    host.tap("missionsButton");
    host.tap("missionTab0");
    host.tap("mission9");
    host.tap("offerButton");
    host.shot("mission-code");

    // Keeps every code that agrees with what the rows have shown, and tries the first of them.
    std::vector<std::array<int, 5>> candidates;
    for (int code = 10000; code < 100000; ++code) {
        std::array<int, 5> digits{};
        for (int i = 4, rest = code; i >= 0; --i, rest /= 10)
            digits[i] = rest % 10;
        if (std::set<int>(digits.begin(), digits.end()).size() == 5)
            candidates.push_back(digits);
    }
    const QColor green("#10a06e"), yellow("#f2b705");
    int row = 0;
    for (; row < 5 && !host.seesText("درست حدس زدی"); ++row) {
        const std::array<int, 5> guess = row == 0 ? std::array{1, 2, 3, 4, 5} : candidates.front();
        host.tap("guessButton");
        // A repeated digit is ignored, and the last one can be taken back.
        host.tap("digit" + QString::number(guess[0]));
        host.tap("digit" + QString::number(guess[0]));
        host.tap("digit" + QString::number((guess[0] + 5) % 10));
        host.tap("deleteButton");
        for (int j = 1; j < 5; ++j)
            host.tap("digit" + QString::number(guess[j]));
        if (row == 0)
            host.shot("mission-code-typed");
        host.tap("btnsubmit");
        world.advance(400ms);

        std::array<QColor, 5> marks;
        for (int j = 0; j < 5; ++j)
            marks[j] = host.waitFor(QString("cell%1_%2").arg(row).arg(j)).property("color").value<QColor>();
        std::erase_if(candidates, [&](const std::array<int, 5> &code) {
            for (int j = 0; j < 5; ++j) {
                const bool inCode = std::ranges::count(code, guess[j]) > 0;
                const QColor expected = code[j] == guess[j] ? green : inCode ? yellow : QColor();
                if ((marks[j] == green || marks[j] == yellow ? marks[j] : QColor()) != expected)
                    return true;
            }
            return false;
        });
        if (row == 3) {
            EXPECT_TRUE(host.sees("guessButton"));
            host.shot("mission-code-last-row");
        }
    }
    host.waitForToast("درست حدس زدی");
    EXPECT_EQ(missionProgress(host, core::MissionId::CodeGame), 1);
    // Only the fifth row is paid for.
    EXPECT_EQ(host.profile().coin, row == 5 ? 0 : 2);
    host.waitUntilGone(screens::codeGame);
    EXPECT_EQ(rowOf(host, core::MissionId::CodeGame), "1 از 1");
}

} // namespace

} // namespace test

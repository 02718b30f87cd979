/*
 * Checks how waiting work is dropped when its owner goes away, for coroutines, background work and
 * screens, and which entry a full cache gives up. Schedulers run at a manual pace, so time moves
 * only when a test advances it; background work alone needs the real event loop.
 */
#include "platform/async/background.h"
#include "platform/net/lrucache.h"
#include "platform/stage/stage.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace platform {

namespace {

// The pointer is a parameter only so that the coroutine's frame holds a copy; its use count then
// shows whether the frame was destroyed.
Task<int> slowSeven(Scope &scope, std::shared_ptr<int> /*local*/)
{
    co_await scope.delay(1s);
    co_return 7;
}

// Writes the result only if the wait is resumed, so a dropped wait leaves it untouched.
Task<> store(Scope &scope, Task<int> task, int &result)
{
    result = co_await scope(task);
}

// Makes the visit's scope reachable, so that a test can hang work on one visit.
struct CountingScreen : Screen {
    using Screen::m_visit;
    using Screen::Screen;
    void onShown() override { ++visits; }
    int visits = 0;
};

} // namespace

TEST(Scope, CancellingEitherEndDropsTheWaiterAndFreesItsLocals)
{
    // 0 cancels nothing, 1 the scope that waits and 2 the scope of the work waited for.
    for (const int cancelled : {0, 1, 2}) {
        Scheduler scheduler(Scheduler::Pace::Manual);
        Scope outer(scheduler);
        Scope inner(scheduler);
        const auto local = std::make_shared<int>();
        int result = 0;
        const Task<> task = store(outer, slowSeven(inner, local), result);
        if (cancelled > 0)
            (cancelled == 1 ? outer : inner).cancel();
        scheduler.advance(1s);

        EXPECT_EQ(result, cancelled ? 0 : 7);
        EXPECT_FALSE(task.isPending());
        // Only the test's own pointer is left.
        EXPECT_EQ(local.use_count(), 1);
    }
}

TEST(InBackground, WorksOnAnotherThreadAndAnswersOnTheMainOneUnlessDropped)
{
    for (const bool cancelled : {false, true}) {
        Scheduler scheduler(Scheduler::Pace::Manual);
        Scope scope(scheduler);
        std::atomic<bool> done = false;
        std::thread::id worker;
        int result = 0;
        const Task<> task = store(scope, inBackground([&] {
                                      worker = std::this_thread::get_id();
                                      // Set after the thread id, so the main thread can read the
                                      // id once it sees the flag.
                                      done = true;
                                      return 7;
                                  }),
                                  result);
        if (cancelled)
            scope.cancel();
        QElapsedTimer waited;
        waited.start();
        // A cancelled task is no longer pending although its work may still run, so both
        // conditions are needed.
        while ((!done || task.isPending()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // Gives an answer that arrives late the chance to do harm before the result is checked.
        QCoreApplication::processEvents();

        EXPECT_NE(worker, std::this_thread::get_id());
        EXPECT_EQ(result, cancelled ? 0 : 7);
        EXPECT_FALSE(task.isPending());
    }
}

TEST(Stage, ReopeningCancelsThePendingHideAndTheEarlierVisit)
{
    Scheduler scheduler(Scheduler::Pace::Manual);
    Stage stage(scheduler);
    CountingScreen screen(stage, "screen", {});
    bool lateReply = false;
    screen.show();
    screen.m_visit.after(1s, [&] { lateReply = true; });
    screen.close();
    screen.show();
    // Two seconds go past both the hide that was begun by close and the reply due after one
    // second.
    scheduler.advance(2s);

    EXPECT_TRUE(screen.isShown());
    EXPECT_EQ(screen.visits, 2);
    EXPECT_FALSE(lateReply);
}

TEST(Stage, RefusesASecondScreenUnderOneIdInEveryBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto twoUnderOneId = [] {
        Scheduler scheduler(Scheduler::Pace::Manual);
        Stage stage(scheduler);
        CountingScreen first(stage, "share", {});
        CountingScreen second(stage, "share", {});
    };
    EXPECT_DEATH(twoUnderOneId(), "Two screens are named share");
}

TEST(LRUCache, DropsWhatWasUsedLongestAgo)
{
    LRUCache<int, int> cache(2);
    cache.Add(1, 10);
    cache.Add(2, 20);
    // Replacing a key must not take a second place, or key 1 would already be gone on the next
    // line.
    cache.Add(2, 21);
    EXPECT_EQ(cache.TryGet(1), 10);
    // Key 1 was read last, so key 2 is the oldest and makes way.
    cache.Add(3, 30);
    EXPECT_EQ(cache.TryGet(1), 10);
    EXPECT_FALSE(cache.TryGet(2));
}

} // namespace platform

/*
 * Checks the locks, the condition and the object pool with real threads. Where the outcome depends
 * on timing, a test waits for a visible effect, such as a log line or a flag, instead of sleeping
 * for a fixed time.
 */
#include "framework/ZQThread.h"

#include "framework/ZQPool.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

TEST(Thread, AMutexThatHasToWaitSaysSoInTheLog) {
    support::Stage stage;
    std::string log;
    const auto readLog = [&] {
        for (const auto& line : stage.takeLog())
            log += line.tag + ": " + line.text + "\n";
        return !log.empty();
    };
    ZQMutex mutex;
    mutex.lock();
    ZQThread waiter([&] {
        EXPECT_FALSE(mutex.tryLock());
        const ZQScopeLock lock(&mutex);
    });
    // Waiting for the first line shows that the waiter found the mutex locked. Unlocking earlier
    // could let it in without any wait, and then nothing would be logged.
    EXPECT_TRUE(stage.waitUntil(readLog));
    mutex.unlock();
    waiter.join();
    // The second line is written after the unlock, so it is collected once the waiter has ended.
    readLog();
    EXPECT_EQ(log, "ZQLog: locked before unlock,last log:\nZQLog: unlocked before lock,last log:\n");
}

TEST(ThreadDeathTest, ARecursiveMutexCountsItsLocks) {
    ZQMutexRecursive mutex;
    mutex.lock();
    EXPECT_TRUE(mutex.tryLock());
    // Only the unlock that gives back the last lock returns true. Here the count goes from 2 to 1,
    // then to 0, and one more unlock ends the process.
    EXPECT_FALSE(mutex.unlock());
    EXPECT_EQ(mutex.count(), 1);
    EXPECT_TRUE(mutex.unlock());
    EXPECT_DEATH(mutex.unlock(), "ZQMutexRecursive unlock exceeded!");
}

TEST(Thread, AConditionWakesItsWaiterOrTimesOut) {
    ZQCondition condition;
    EXPECT_FALSE(condition.timedWait({}));

    std::atomic<bool> woken = false;
    // Declared after the condition and the flag that its thread uses, so it is destroyed before
    // them.
    ZQThreadGroup waiters;
    waiters.start([&] {
        condition.wait();
        woken = true;
    });
    // A broadcast that comes before the thread waits is lost, so it is repeated until the thread
    // reports back.
    while (!woken)
        condition.broadcast();
}

TEST(Pool, CarriesAWorkersObjectsInOrderAndFreesThem) {
    struct Numbered : engine::Object {
        explicit Numbered(int number) : number(number) {}
        int number;
    };
    constexpr int kCount = 1000;
    support::Stage stage;
    stage.step();
    const std::size_t objectsBefore = stage.liveObjects();

    ZQPool pool;
    ZQThreadGroup worker;
    worker.start([&] {
        for (int i = 0; i < kCount; ++i)
            pool.pushLatest(engine::makeRef<Numbered>(i));
    });
    int next = 0;
    EXPECT_TRUE(stage.waitUntil([&] {
        // The pool may run empty while the worker is still pushing. The loop then stops at null,
        // and the next round goes on from the same number.
        while (auto* object = static_cast<Numbered*>(pool.dequeueLatest()))
            EXPECT_EQ(object->number, next++);
        return next == kCount;
    }));
    // The worker must be done before the objects are counted.
    worker.wait();
    EXPECT_EQ(pool.dequeueUntreated(), nullptr);
    EXPECT_EQ(stage.liveObjects(), objectsBefore);
}

TEST(Pool, DropsTheOldestWhenItIsFull) {
    support::Stage stage;
    ZQPool pool(1);
    const auto newest = engine::makeRef<engine::Object>();
    pool.pushLatest(engine::makeRef<engine::Object>());
    // The pool holds one object, so this push drops the first one and the second dequeue finds
    // nothing.
    pool.pushLatest(newest);
    EXPECT_EQ(pool.dequeueLatest(), newest);
    EXPECT_EQ(pool.dequeueLatest(), nullptr);
}

} // namespace

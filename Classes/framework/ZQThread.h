#pragma once

#include <pthread.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>

// A thread that starts at once. Destroying the object leaves the thread running.
class ZQThread {
public:
    explicit ZQThread(std::function<void()> routine, bool joinable = true);
    ZQThread(const ZQThread&) = delete;
    ZQThread& operator=(const ZQThread&) = delete;

    void join();
    void detach();

private:
    void init(std::function<void()>& routine, bool joinable);
    static void* pthreadRoutine(void* arg);

    pthread_t _thread{};
};

// Detached threads whose owner can still wait for them, and does so when it is destroyed.
class ZQThreadGroup {
public:
    ZQThreadGroup() = default;
    ZQThreadGroup(const ZQThreadGroup&) = delete;
    ZQThreadGroup& operator=(const ZQThreadGroup&) = delete;
    ~ZQThreadGroup() { wait(); }

    void start(std::function<void()> routine);
    void wait() const;
    bool containsThisThread() const;

private:
    // Shared with the threads, because the group may be gone as soon as the count reaches 0.
    std::shared_ptr<std::atomic<int>> _running = std::make_shared<std::atomic<int>>(0);
};

class ZQMutexProtocol {
public:
    virtual bool lock() = 0;
    virtual bool timedLock(const timespec& deadline) = 0;
    virtual bool tryLock() = 0;
    virtual bool unlock() = 0;

protected:
    ~ZQMutexProtocol() = default;
};

// What the three kinds of mutex have in common.
class ZQPosixMutex : public ZQMutexProtocol {
public:
    ZQPosixMutex(const ZQPosixMutex&) = delete;
    ZQPosixMutex& operator=(const ZQPosixMutex&) = delete;

    // Not every device has timed locks, so this always fails.
    bool timedLock(const timespec&) final { return false; }
    bool tryLock() override;

protected:
    explicit ZQPosixMutex(int type);
    ~ZQPosixMutex();

    pthread_mutex_t _mutex;
};

// Notes whether a mutex is locked, over all threads together. A diagnostic only: it decides nothing.
class ZQLockGuard {
public:
    bool noteLock() { return _lockCount.exchange(1) == 0; }
    bool noteUnlock() { return _lockCount.exchange(0) == 1; }

private:
    std::atomic<int> _lockCount = 0;
};

// Not recursive. A lock that has to wait leaves two lines in the log.
class ZQMutex final : public ZQPosixMutex {
public:
    ZQMutex() : ZQPosixMutex(PTHREAD_MUTEX_DEFAULT) {}

    bool lock() override;
    bool tryLock() override;
    bool unlock() override;

private:
    ZQLockGuard _guard;
};

class ZQMutexRecursive final : public ZQPosixMutex {
public:
    ZQMutexRecursive() : ZQPosixMutex(PTHREAD_MUTEX_RECURSIVE) {}

    bool lock() override;
    bool tryLock() override;
    // True when this gave up the last lock.
    bool unlock() override;
    int count() const { return _count; }

private:
    int _count = 0;
};

// A second lock by the holder, or an unlock by another thread, returns false.
class ZQMutexErrorCheck final : public ZQPosixMutex {
public:
    ZQMutexErrorCheck() : ZQPosixMutex(PTHREAD_MUTEX_ERRORCHECK) {}

    bool lock() override;
    bool unlock() override;
};

class ZQScopeLock {
public:
    explicit ZQScopeLock(ZQMutexProtocol* mutex) : _protocol(mutex) { _protocol->lock(); }
    ZQScopeLock(const ZQScopeLock&) = delete;
    ZQScopeLock& operator=(const ZQScopeLock&) = delete;
    ~ZQScopeLock() { _protocol->unlock(); }

private:
    ZQMutexProtocol* _protocol;
};

// There is no predicate: a wake-up that comes while no thread waits is lost.
class ZQCondition {
public:
    ZQCondition();
    ZQCondition(const ZQCondition&) = delete;
    ZQCondition& operator=(const ZQCondition&) = delete;
    ~ZQCondition();

    void signal();
    void broadcast();
    void wait();
    // False when the real-time clock reached the deadline first.
    bool timedWait(const timespec& deadline);

private:
    pthread_cond_t _condition;
    pthread_mutex_t _partnerMutex;
};

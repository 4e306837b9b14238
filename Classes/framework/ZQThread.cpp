/*
 * Wraps POSIX threads, mutexes and conditions, and counts detached threads so that their owner can
 * wait for them. ZQThread hands its routine to the new thread, which deletes it when done.
 * ZQThreadGroup builds on this and lowers a shared count once a routine has ended. The mutex kinds
 * share their creation and differ in what they note or report when locked and unlocked.
 */
#include "framework/ZQThread.h"

#include "framework/ZQCheck.h"
#include "framework/ZQLog.h"
#include "framework/ZQStackLogger.h"

#include <cerrno>

namespace {

// Only compared with an address, never followed, so it may outlast the group.
thread_local const ZQThreadGroup* groupOfThisThread = nullptr;

} // namespace

ZQThread::ZQThread(std::function<void()> routine, bool joinable) {
    init(routine, joinable);
}

void ZQThread::init(std::function<void()>& routine, bool joinable) {
    const int detachState = joinable ? PTHREAD_CREATE_JOINABLE : PTHREAD_CREATE_DETACHED;
    // On the heap, because the thread may outlive both this call and the ZQThread.
    auto* const ownedByThread = new std::function<void()>(std::move(routine));
    pthread_attr_t attributes;
    ZQCheck(pthread_attr_init(&attributes) == 0);
    ZQCheck(pthread_attr_setdetachstate(&attributes, detachState) == 0);
    ZQCheck(pthread_create(&_thread, &attributes, pthreadRoutine, ownedByThread) == 0);
    pthread_attr_destroy(&attributes);
}

void* ZQThread::pthreadRoutine(void* arg) {
    const std::unique_ptr<std::function<void()>> routine(static_cast<std::function<void()>*>(arg));
    (*routine)();
    return nullptr;
}

void ZQThread::join() {
    ZQCheck(pthread_join(_thread, nullptr) == 0);
}

void ZQThread::detach() {
    ZQCheck(pthread_detach(_thread) == 0);
}

void ZQThreadGroup::start(std::function<void()> routine) {
    // Counted before the thread exists, so that a wait right after start cannot miss it.
    ++*_running;
    auto countedRoutine = [this, running = _running, routine = std::move(routine)]() mutable {
        groupOfThisThread = this;
        routine();
        routine = nullptr; // what it captured must be gone before a wait returns
        --*running;
        running->notify_all();
    };
    const ZQThread detached(std::move(countedRoutine), false);
}

// With two threads running, the fall from 2 to 1 ends the inner wait, the loop waits again on 1,
// and 0 ends it. A thread of the group must not call this: its own count would keep it here for
// ever.
void ZQThreadGroup::wait() const {
    while (const int running = _running->load())
        _running->wait(running);
}

bool ZQThreadGroup::containsThisThread() const {
    return groupOfThisThread == this;
}

ZQPosixMutex::ZQPosixMutex(int type) {
    pthread_mutexattr_t attributes;
    ZQCheck(pthread_mutexattr_init(&attributes) == 0);
    ZQCheck(pthread_mutexattr_settype(&attributes, type) == 0);
    ZQCheck(pthread_mutex_init(&_mutex, &attributes) == 0);
    ZQCheck(pthread_mutexattr_destroy(&attributes) == 0);
}

ZQPosixMutex::~ZQPosixMutex() {
    ZQCheck(pthread_mutex_destroy(&_mutex) == 0);
}

bool ZQPosixMutex::tryLock() {
    const int error = pthread_mutex_trylock(&_mutex);
    ZQCheck(error != EINVAL && "pthread_mutex_trylock failed.");
    return error == 0;
}

// The note is taken before the wait. If A holds the lock, B finds 1 and logs; A's unlock sets 0,
// and B then holds the lock with the note at 0, so that B's own unlock logs as well.
bool ZQMutex::lock() {
    if (!_guard.noteLock())
        ZQLog::error("locked before unlock,last log:%s", ZQStackLogger::shared()->getLastLog().c_str());
    ZQCheck(pthread_mutex_lock(&_mutex) == 0);
    return true;
}

bool ZQMutex::tryLock() {
    if (!ZQPosixMutex::tryLock())
        return false;
    _guard.noteLock();
    return true;
}

bool ZQMutex::unlock() {
    // Noted while the lock is still held; afterwards it could wipe out the note of the next
    // holder.
    if (!_guard.noteUnlock())
        ZQLog::error("unlocked before lock,last log:%s", ZQStackLogger::shared()->getLastLog().c_str());
    ZQCheck(pthread_mutex_unlock(&_mutex) == 0);
    return true;
}

bool ZQMutexRecursive::lock() {
    ZQCheck(pthread_mutex_lock(&_mutex) == 0);
    ++_count;
    return true;
}

bool ZQMutexRecursive::tryLock() {
    if (!ZQPosixMutex::tryLock())
        return false;
    ++_count;
    return true;
}

// Two locks make the count 2: the first unlock returns false, the second brings it to 0 and
// returns true.
bool ZQMutexRecursive::unlock() {
    --_count;
    ZQCheck(_count >= 0 && "ZQMutexRecursive unlock exceeded!");
    const bool wasLast = _count == 0; // once unlocked, the count belongs to the next holder
    ZQCheck(pthread_mutex_unlock(&_mutex) == 0);
    return wasLast;
}

bool ZQMutexErrorCheck::lock() {
    const int error = pthread_mutex_lock(&_mutex);
    ZQCheck(error != EINVAL && "pthread_mutex_lock failed.");
    return error == 0;
}

bool ZQMutexErrorCheck::unlock() {
    const int error = pthread_mutex_unlock(&_mutex);
    ZQCheck(error != EINVAL && "pthread_mutex_unlock failed.");
    return error == 0;
}

ZQCondition::ZQCondition() {
    ZQCheck(pthread_cond_init(&_condition, nullptr) == 0);
    ZQCheck(pthread_mutex_init(&_partnerMutex, nullptr) == 0);
}

ZQCondition::~ZQCondition() {
    ZQCheck(pthread_cond_destroy(&_condition) == 0);
    ZQCheck(pthread_mutex_destroy(&_partnerMutex) == 0);
}

void ZQCondition::signal() {
    ZQCheck(pthread_cond_signal(&_condition) == 0);
}

void ZQCondition::broadcast() {
    ZQCheck(pthread_cond_broadcast(&_condition) == 0);
}

void ZQCondition::wait() {
    ZQCheck(pthread_mutex_lock(&_partnerMutex) == 0);
    // Gives the partner mutex up while it waits and takes it again before it returns, hence the
    // unlock below.
    ZQCheck(pthread_cond_wait(&_condition, &_partnerMutex) == 0);
    pthread_mutex_unlock(&_partnerMutex);
}

// The deadline is a point in time, not a length: to wait two seconds, pass the present time plus
// two.
bool ZQCondition::timedWait(const timespec& deadline) {
    ZQCheck(pthread_mutex_lock(&_partnerMutex) == 0);
    const int error = pthread_cond_timedwait(&_condition, &_partnerMutex, &deadline);
    ZQCheck(error != ENOMEM && "pthread_cond_timedwait failed.");
    pthread_mutex_unlock(&_partnerMutex);
    return error == 0;
}

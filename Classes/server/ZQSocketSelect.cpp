/*
 * Runs a loop on its own thread that polls the registered sockets and tells their observers what
 * it finds. Each pass works on copies of the lists, so observers may change them from inside a
 * notice. _mutex is held only briefly around the lists, _dispatching for the whole round of
 * notices; where both are needed, _dispatching is taken first. Changes that the loop must see at
 * once also signal the wake event, which is polled with the sockets.
 */
#include "server/ZQSocketSelect.h"

#include "engine/core/Ref.h"
#include "framework/ZQSharedInstance.h"
#include "server/ZQSocket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

ZQSocketSelect* ZQSocketSelect::shared() {
    return ZQSharedInstance<ZQSocketSelect>::get(ZQTeardown::Threads);
}

ZQSocketSelect::ZQSocketSelect() : _wakeEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ZQSocketSelect::~ZQSocketSelect() {
    // The loop polls the wake event, so it has to end before that descriptor is closed.
    stopSelecting();
    close(_wakeEvent);
}

void ZQSocketSelect::addSocket(ZQSocket* socket) {
    {
        const ZQScopeLock lock(&_mutex);
        _sockets.push_back(socket);
    }
    // The wait under way was built without this socket. A socket added twice is listed twice and
    // takes two removals.
    wakeLoop();
}

void ZQSocketSelect::removeSocket(ZQSocket* socket) {
    {
        // Waits for the notices under way to end. The lock is recursive, so an observer can remove
        // a socket from its own notice.
        const ZQScopeLock betweenNotices(&_dispatching);
        const ZQScopeLock lock(&_mutex);
        if (const auto found = std::ranges::find(_sockets, socket); found != _sockets.end())
            _sockets.erase(found);
    }
    wakeLoop();
}

void ZQSocketSelect::addDelegate(ZQSocketSelectEventDelegate* delegate, ZQSocket* socket) {
    const ZQScopeLock lock(&_mutex);
    _observers[socket] = delegate;
}

void ZQSocketSelect::removeDelegate(ZQSocketSelectEventDelegate* delegate, ZQSocket* socket) {
    const ZQScopeLock lock(&_mutex);
    // The delegate must match, so that a former observer cannot remove its successor.
    if (const auto found = _observers.find(socket); found != _observers.end() && found->second == delegate)
        _observers.erase(found);
}

void ZQSocketSelect::startSelecting() {
    // The loop cannot wait for itself. If an observer stops and restarts it within one notice,
    // setting the flag again keeps it running.
    if (_loop.containsThisThread()) {
        _selecting = true;
        return;
    }
    if (_selecting)
        return;
    _loop.wait(); // a loop that stopped itself may still be in its last pass
    if (!_selecting.exchange(true)) {
        _loop.start([this] {
            while (_selecting)
                runPass();
        });
    }
}

void ZQSocketSelect::stopSelecting() {
    // The flag is cleared before the wake-up; the other way round, the loop could use up the
    // signal and go back to waiting.
    if (_selecting.exchange(false))
        wakeLoop();
    if (!_loop.containsThisThread())
        _loop.wait();
}

void ZQSocketSelect::setTimeout(const timeval& timeout) {
    const ZQScopeLock lock(&_mutex);
    _timeout = timeout;
}

timeval ZQSocketSelect::getTimeout() const {
    const ZQScopeLock lock(&_mutex);
    return _timeout;
}

// Waits with ppoll rather than select, whose sets cannot hold a descriptor of 1024 or more.
void ZQSocketSelect::runPass() {
    std::vector<ZQSocket*> sockets;
    std::vector<pollfd> waits;
    {
        const ZQScopeLock lock(&_mutex);
        sockets = _sockets;
        for (const ZQSocket* socket : sockets)
            waits.push_back({*socket, POLLIN});
    }
    // Comes last, so that waits[i] still belongs to sockets[i].
    waits.push_back({_wakeEvent, POLLIN});

    const timeval timeout = getTimeout();
    const bool limited = timeout.tv_sec != 0 || timeout.tv_usec != 0;
    // Microseconds become nanoseconds: 1 s and 500,000 µs give 1 s and 500,000,000 ns.
    const timespec limit{timeout.tv_sec, timeout.tv_usec * 1000};
    const int ready = ppoll(waits.data(), waits.size(), limited ? &limit : nullptr, nullptr);
    // errno is read here, before eventfd_read can change it.
    int error = ready < 0 && errno != EINTR ? errno : 0;
    if (eventfd_t wakeUps; waits.back().revents != 0)
        eventfd_read(_wakeEvent, &wakeUps);

    // Taken only after the wait, so that removeSocket is not held up by an idle loop.
    const ZQScopeLock telling(&_dispatching);
    if (!_selecting)
        return;
    std::vector<ZQSocket*> readable;
    for (size_t i = 0; i < sockets.size(); ++i) {
        // A closed descriptor is an error only while its socket is registered. Hang-ups and socket
        // errors count as readable, so the observer meets them when it reads.
        if ((waits[i].revents & POLLNVAL) && isRegistered(sockets[i]))
            error = EBADF;
        else if (waits[i].revents != 0)
            readable.push_back(sockets[i]);
    }
    if (error != 0)
        dispatchError(ZQNetError::errorCodeFromSocketError(error), "select error");
    else if (ready == 0 && !limited)
        dispatchError(ZQNetErrorNotConnected, "select return with 0");
    else
        dispatchRead(readable);
}

void ZQSocketSelect::dispatchRead(const std::vector<ZQSocket*>& readable) {
    Observers told = observers();
    for (ZQSocket* socket : readable) {
        // Checked anew for each socket: if the first one's observer removes the second, the second
        // is skipped.
        if (told[socket] && isRegistered(socket))
            told[socket]->socketShouldRead(this, socket);
    }
}

void ZQSocketSelect::dispatchError(ZQNetErrorCode code, const char* detail) {
    const auto error = engine::makeRef<ZQNetError>(code, detail);
    for (const auto& [socket, observer] : observers()) {
        if (observer)
            observer->socketSelectFailed(this, error.get());
    }
}

ZQSocketSelect::Observers ZQSocketSelect::observers() const {
    const ZQScopeLock lock(&_mutex);
    return _observers;
}

bool ZQSocketSelect::isRegistered(ZQSocket* socket) const {
    const ZQScopeLock lock(&_mutex);
    return std::ranges::count(_sockets, socket) > 0;
}

void ZQSocketSelect::wakeLoop() const {
    // The event keeps its count, so a signal sent between two passes ends the next wait at once.
    eventfd_write(_wakeEvent, 1);
}

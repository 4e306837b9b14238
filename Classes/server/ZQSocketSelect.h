#pragma once

#include "framework/ZQThread.h"
#include "server/ZQNetError.h"

#include <sys/time.h>

#include <map>
#include <vector>

class ZQSocket;
class ZQSocketSelect;

// Both notices come on the loop's thread.
class ZQSocketSelectEventDelegate {
public:
    virtual void socketShouldRead(ZQSocketSelect* select, ZQSocket* socket) = 0;
    virtual void socketSelectFailed(ZQSocketSelect* select, ZQNetError* error) = 0;

protected:
    ~ZQSocketSelectEventDelegate() = default;
};

// Waits, on a thread of its own, until sockets can be read, and tells each socket's observer. Observers may
// call any operation from their notices; a change of observers counts from the next pass.
class ZQSocketSelect {
public:
    static ZQSocketSelect* shared();

    ZQSocketSelect();
    ~ZQSocketSelect();

    void addSocket(ZQSocket* socket);
    // Once this returns, the loop does not touch the socket again.
    void removeSocket(ZQSocket* socket);
    void addDelegate(ZQSocketSelectEventDelegate* delegate, ZQSocket* socket);
    void removeDelegate(ZQSocketSelectEventDelegate* delegate, ZQSocket* socket);

    void startSelecting();
    // On any thread but the loop's own, this returns only when the loop has ended.
    void stopSelecting();

    // Zero stands for no time-out.
    void setTimeout(const timeval& timeout);
    timeval getTimeout() const;

private:
    using Observers = std::map<ZQSocket*, ZQSocketSelectEventDelegate*>;

    void runPass();
    void dispatchRead(const std::vector<ZQSocket*>& readable);
    void dispatchError(ZQNetErrorCode code, const char* detail);
    Observers observers() const;
    bool isRegistered(ZQSocket* socket) const;
    void wakeLoop() const;

    mutable ZQMutex _mutex; // guards the next three
    std::vector<ZQSocket*> _sockets;
    Observers _observers;
    timeval _timeout{};

    ZQMutexRecursive _dispatching; // held while observers are told
    std::atomic<bool> _selecting = false;
    int _wakeEvent; // cuts the wait short, so that a disconnection does not stall a frame
    ZQThreadGroup _loop;
};

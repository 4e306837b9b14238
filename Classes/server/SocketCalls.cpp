/*
 * Wraps the system's socket calls for IPv4, without any state of its own. Sending and receiving
 * report through TransResult, which takes the error number along at once, before another call can
 * overwrite it. The other calls mostly hand back the system's result and leave the error number to
 * GetLastSocketError, which must therefore be asked right after the failure.
 */
#include "server/SocketCalls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kMillisecondsPerSecond = 1000;

TransResult resultOf(ssize_t bytes) {
    // The error number means something only after a failure, as a successful call need not reset
    // it.
    return {static_cast<int>(bytes), bytes < 0 ? errno : 0};
}

bool setTimeoutOption(int handle, int option, int milliseconds) {
    // Splits into seconds and microseconds: 1500 ms become 1 s and 500000 us.
    const timeval time{milliseconds / kMillisecondsPerSecond, milliseconds % kMillisecondsPerSecond * 1000L};
    return setsockopt(handle, SOL_SOCKET, option, &time, sizeof time) == 0;
}

} // namespace

bool TransResult::isTimeout() const {
    // The system reports this both when a set timeout runs out and when a non-blocking call would
    // have to wait.
    return error == EAGAIN;
}

int GetLastSocketError() {
    return errno;
}

bool GetAddressFrom(sockaddr_in& address, const char* ip, unsigned short port) {
    address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}};
    // The address starts as "any" and is replaced only if there is a text to parse.
    return !ip || inet_pton(AF_INET, ip, &address.sin_addr) == 1;
}

std::string GetIpAddress(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
}

int SocketOpen(int type) {
    // Close-on-exec keeps a program started from this process from inheriting the socket.
    return socket(AF_INET, type | SOCK_CLOEXEC, 0);
}

void SocketClose(int& handle) {
    if (IsValidSocketHandle(handle))
        close(handle);
    // Resetting the caller's variable makes a second close do nothing, instead of closing whatever
    // has been given the same number since.
    handle = -1;
}

int SocketBind(int handle, const sockaddr_in& address) {
    return bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

int SocketListen(int handle, int backlog) {
    return listen(handle, backlog);
}

int SocketAccept(int handle, sockaddr_in& peer) {
    socklen_t size = sizeof peer;
    // The flag is passed again because an accepted socket does not inherit it from the listening
    // one.
    return accept4(handle, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
}

int SocketBlock(int handle, bool block) {
    if (!IsValidSocketHandle(handle))
        return -1;
    // The present flags are read first so that only the blocking mode changes.
    const int flags = fcntl(handle, F_GETFL);
    return fcntl(handle, F_SETFL, block ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

int SocketTimeout(int handle, int receiveMs, int sendMs, int lingerMs) {
    if (!IsValidSocketHandle(handle))
        return -1;
    // A negative lingerMs leaves the setting alone and 0 turns lingering off. The system counts
    // whole seconds, so 2500 ms become 2.
    const linger lingering{lingerMs > 0, lingerMs / kMillisecondsPerSecond};
    if (lingerMs >= 0 && setsockopt(handle, SOL_SOCKET, SO_LINGER, &lingering, sizeof lingering) != 0)
        return kLingerFailed;
    // As with sendMs below, 0 or less keeps the present timeout. The first failure ends the
    // function, so options set before it stay set.
    if (receiveMs > 0 && !setTimeoutOption(handle, SO_RCVTIMEO, receiveMs))
        return kReceiveTimeoutFailed;
    if (sendMs > 0 && !setTimeoutOption(handle, SO_SNDTIMEO, sendMs))
        return kSendTimeoutFailed;
    return 0;
}

int SocketKeepAlive(int handle, int idleSeconds, int intervalSeconds, int probes) {
    // With 30 idle seconds and 3 probes 5 seconds apart this is 45000 ms, the same time that a
    // silent peer is given.
    const int patienceMs = (idleSeconds + intervalSeconds * probes) * kMillisecondsPerSecond;
    const struct {
        int level, name, value;
    } options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, 1},
        {IPPROTO_TCP, TCP_KEEPIDLE, idleSeconds},
        {IPPROTO_TCP, TCP_KEEPINTVL, intervalSeconds},
        {IPPROTO_TCP, TCP_KEEPCNT, probes},
        // Probes are not sent while data waits for an acknowledgement, and retransmissions alone would go
        // on for a quarter of an hour.
        {IPPROTO_TCP, TCP_USER_TIMEOUT, patienceMs},
    };
    for (const auto& option : options)
        if (setsockopt(handle, option.level, option.name, &option.value, sizeof option.value) != 0)
            return errno;
    return 0;
}

TransResult SocketSend(int handle, const char* data, int len) {
    if (!data || len <= 0)
        return {};
    // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which by
    // default ends the process. Here it comes back as an error.
    return resultOf(send(handle, data, static_cast<size_t>(len), MSG_NOSIGNAL | MSG_WAITALL));
}

TransResult SocketRecv(int handle, char* buffer, int size, int flags) {
    if (!buffer || size <= 0)
        return {};
    // For a stream socket, 0 bytes without an error mean that the peer has ended its side,
    // provided the buffer was not empty.
    return resultOf(recv(handle, buffer, static_cast<size_t>(size), flags));
}

void SocketClearRecvBuffer(int handle) {
    char discarded[100];
    // MSG_DONTWAIT ends the loop once nothing is waiting, even on a blocking socket.
    while (SocketRecv(handle, discarded, sizeof discarded, MSG_DONTWAIT).bytes > 0) {
    }
}

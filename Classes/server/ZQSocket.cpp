/*
 * Carries one owned descriptor through connecting, serving and traffic, closing the former one
 * before a new one takes its place. A connection attempt runs in non-blocking mode, so that a
 * time-out or a stop request can end it, and the socket is blocking again afterwards. connect
 * leaves its reason for failure in errno, while sendAll returns it.
 */
#include "server/ZQSocket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// How often a connection attempt looks for a stop request.
constexpr int kStopCheckMs = 50;

bool switchOn(int descriptor, int level, int option) {
    const int on = 1;
    return setsockopt(descriptor, level, option, &on, sizeof on) == 0;
}

void copyAddress(const sockaddr_in& address, char* out) {
    std::strcpy(out, GetIpAddress(address).c_str());
}

// The error number with which a non-blocking connect ends, 0 for success.
int awaitConnection(int descriptor, int timeoutSeconds, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pollfd writable{descriptor, POLLOUT};
    // Waits in slices of 50 ms, so a stop request is noticed within about one slice and the
    // time-out may be overrun by as much. An interrupted poll returns -1 and counts as an empty
    // slice.
    while (poll(&writable, 1, kStopCheckMs) <= 0) {
        if (stop.stop_requested())
            return ECONNABORTED;
        if (std::chrono::steady_clock::now() >= deadline)
            return ETIMEDOUT;
    }
    // Being writable means only that the attempt has ended; SO_ERROR tells how, with 0 for
    // success.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

} // namespace

bool ZQSocket::DNSParse(const char* name, char* out) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &wanted, &found) != 0)
        return false;
    // The address lies inside the list, so it must be copied before the list is freed.
    copyAddress(*reinterpret_cast<const sockaddr_in*>(found->ai_addr), out);
    freeaddrinfo(found);
    return true;
}

bool ZQSocket::create(int type) {
    close();
    _descriptor = SocketOpen(type);
    return _descriptor >= 0;
}

bool ZQSocket::connect(const char* ip, unsigned short port, int timeoutSeconds, const std::stop_token& stop) {
    if (!create(SOCK_STREAM))
        return false;
    sockaddr_in address;
    if (!GetAddressFrom(address, ip, port)) {
        errno = EINVAL;
        return false;
    }
    switchOn(_descriptor, IPPROTO_TCP, TCP_NODELAY);

    // A blocking connect would heed neither the time-out nor the stop request.
    setBlock(false);
    int error =
        ::connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    if (error == EINPROGRESS)
        error = awaitConnection(_descriptor, timeoutSeconds, stop);
    setBlock(true);
    // Set last, because the calls before it may change errno.
    errno = error;
    return error == 0;
}

void ZQSocket::shutdown() {
    ::shutdown(_descriptor, SHUT_RDWR);
}

bool ZQSocket::bind(unsigned short port) {
    sockaddr_in address;
    GetAddressFrom(address, nullptr, port);
    return switchOn(_descriptor, SOL_SOCKET, SO_REUSEADDR) && SocketBind(_descriptor, address) == 0;
}

bool ZQSocket::accept(ZQSocket& out, char* peer) {
    sockaddr_in address;
    const int accepted = SocketAccept(_descriptor, address);
    if (accepted < 0)
        return false;
    // Closed only once a new connection is there, so a failed accept leaves out as it was.
    out.close();
    out._descriptor = accepted;
    if (peer)
        copyAddress(address, peer);
    return true;
}

int ZQSocket::sendAll(std::string_view data) {
    // Of 10 bytes, a send that takes 6 leaves 4 for the next round; an interrupted one is repeated
    // with the same data.
    while (!data.empty()) {
        const TransResult sent = send(data.data(), static_cast<int>(data.size()));
        if (sent.bytes > 0)
            data.remove_prefix(static_cast<size_t>(sent.bytes));
        else if (sent.error != EINTR)
            return sent.error;
    }
    return 0;
}

TransResult ZQSocket::recv(char* buffer, int size) {
    return SocketRecv(_descriptor, buffer, size, MSG_WAITALL);
}

TransResult ZQSocket::recvArrived(char* buffer, int size) {
    // The flag holds for this call alone and leaves the descriptor's mode as it is.
    return SocketRecv(_descriptor, buffer, size, MSG_DONTWAIT);
}

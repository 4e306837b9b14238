/*
 * Plays a TCP server on the loopback interface from two sides: a background thread reads, decodes
 * and records what the client sends, while the test's own calls send, close or count. Both sides
 * hold the same mutex while they touch the sockets. Handlers run on the background thread with the
 * mutex held, and as it is recursive, a handler can send its reply at once.
 */
#include "support/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace {

// How long the peer's thread may overlook a change made by the test.
constexpr int kPollMs = 2;

int checked(int result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

void switchOn(int socket, int level, int option) {
    const int on = 1;
    checked(setsockopt(socket, level, option, &on, sizeof on), "setsockopt");
}

// A new socket on the loopback port; a port of 0 is replaced by a free one.
int boundSocket(unsigned short& port) {
    // Non-blocking, so that acceptClients() returns at once when nobody is waiting, instead of
    // holding the mutex until someone connects.
    const int bound = checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket");
    // Needed for sharing the port: the holder stays bound without ever listening, and each
    // listener binds to the same port beside it.
    switchOn(bound, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    checked(bind(bound, reinterpret_cast<sockaddr*>(&address), size), "bind");
    checked(getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    port = ntohs(address.sin_port);
    return bound;
}

void closeSocket(int& socket) {
    if (socket < 0)
        return;
    // Closing alone would be put off for as long as the peer's thread waits on the socket.
    shutdown(socket, SHUT_RD);
    close(std::exchange(socket, -1));
}

} // namespace

ScriptedPeer::ScriptedPeer() {
    _portHolder = boundSocket(_port);
    setListening(true);
    // Started last, when the port is known and the listener exists.
    _thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

ScriptedPeer::~ScriptedPeer() {
    // Assigning an empty thread requests the stop and joins, so nothing else uses the sockets when
    // they are closed below without the lock.
    _thread = {};
    for (int* socket : {&_client, &_listener, &_portHolder})
        closeSocket(*socket);
}

void ScriptedPeer::sendBytes(std::string_view bytes) {
    const std::scoped_lock lock(_mutex);
    acceptClients();
    while (_client >= 0 && !bytes.empty()) {
        // A send may take only part of the bytes, hence the loop. With MSG_NOSIGNAL a vanished
        // client gives an error here rather than a SIGPIPE that would end the test program.
        const ssize_t sent = ::send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

void ScriptedPeer::close() {
    const std::scoped_lock lock(_mutex);
    acceptClients();
    closeSocket(_client);
}

void ScriptedPeer::reset() {
    const std::scoped_lock lock(_mutex);
    acceptClients();
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    const linger abortive{1, 0};
    // The result is not checked, since without a client the descriptor is -1 and the call just
    // fails.
    setsockopt(_client, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    closeSocket(_client);
}

bool ScriptedPeer::hasClient() {
    const std::scoped_lock lock(_mutex);
    acceptClients();
    return _client >= 0;
}

int ScriptedPeer::connectionCount() {
    const std::scoped_lock lock(_mutex);
    acceptClients();
    return _connectionCount;
}

void ScriptedPeer::setListening(bool listening) {
    const std::scoped_lock lock(_mutex);
    acceptClients(); // Closing would reset a connection that still waits to be accepted.
    closeSocket(_listener);
    if (listening) {
        _listener = boundSocket(_port);
        checked(listen(_listener, SOMAXCONN), "listen");
    }
}

void ScriptedPeer::serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_paused)
            readClient();
        acceptClients();
        // poll() skips negative descriptors, which leaves out a paused or absent client and a
        // closed listener.
        pollfd waits[] = {{_listener, POLLIN}, {_paused ? -1 : _client, POLLIN}};
        lock.unlock();
        // Waits without the lock, or the test's calls would be held up. The descriptors are
        // copies, so the short timeout is what makes a newly opened socket or an ended pause
        // noticed.
        poll(waits, std::size(waits), kPollMs);
    }
}

// Every public operation begins here, so a client is known as soon as its own connect has returned.
void ScriptedPeer::acceptClients() {
    // Takes all the waiting connections, so the newest one remains. Half a packet from the
    // previous client must not run into the new one's bytes, so the input starts empty.
    for (int accepted; (accepted = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        closeSocket(_client);
        _client = accepted;
        switchOn(_client, IPPROTO_TCP, TCP_NODELAY);
        _input = {};
        ++_connectionCount;
    }
}

void ScriptedPeer::readClient() {
    if (_client < 0)
        return;
    char chunk[16384];
    const ssize_t size = recv(_client, chunk, sizeof chunk, MSG_DONTWAIT);
    if (size <= 0) {
        // Zero is the client's orderly end; EAGAIN only means that nothing has arrived yet.
        if (size == 0 || errno != EAGAIN)
            closeSocket(_client);
        return;
    }
    _input.recieve(chunk, static_cast<unsigned>(size));
    std::vector<MessagePtr> messages = decodePackets(_input.bytes(), Framing::Strict);
    // Drops just the whole packets, once they are decoded; the start of an unfinished one waits
    // for the next read.
    _input.discard(wholePackets(_input.bytes(), Framing::Strict).size);
    for (MessagePtr& message : messages) {
        if (!message)
            throw std::runtime_error("the client sent a packet that holds no message");
        const MessageLite& request = *_received.emplace_back(std::move(message));
        // The handler is a copy, so it may replace itself through on() while it runs. A type
        // without a handler gets an empty function, which tests false.
        if (const auto handler = _handlers[MessageDefine::shared()->typeOfMessage(&request)])
            handler(request);
    }
}

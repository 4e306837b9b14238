#pragma once

#include "server/SocketCalls.h"

#include <stop_token>
#include <string_view>

// Owns one IPv4 socket descriptor. After a failure getLastError tells why.
class ZQSocket {
public:
    static bool InitEnvironment() { return InitializeSocketEnvironment() == 0; }
    static void CleanEnvironment() { FreeSocketEnvironment(); }

    // Writes the host's first IPv4 address, dotted, to out, which holds INET_ADDRSTRLEN characters.
    static bool DNSParse(const char* name, char* out);

    ZQSocket() = default;
    explicit ZQSocket(int descriptor) : _descriptor(descriptor) {}
    ZQSocket(const ZQSocket&) = delete;
    ZQSocket& operator=(const ZQSocket&) = delete;
    ~ZQSocket() { close(); }

    bool create(int type);
    // Connects a fresh stream socket, which is left blocking and sends without delay. A stop request ends
    // the attempt early.
    bool connect(const char* ip, unsigned short port, int timeoutSeconds, const std::stop_token& stop = {});
    // Ends the traffic and wakes a thread that is blocked on the socket, but keeps the descriptor, so that
    // its number is not reused under that thread.
    void shutdown();
    void close() { SocketClose(_descriptor); }

    bool bind(unsigned short port);
    bool listen(int backlog) { return SocketListen(_descriptor, backlog) == 0; }
    // A peer that is not null receives the dotted address, as with DNSParse.
    bool accept(ZQSocket& out, char* peer);

    // One system call, which may take only part of the data.
    TransResult send(const char* data, int len) { return SocketSend(_descriptor, data, len); }
    // Sends the rest after a short send. Returns 0, or the error number that stopped it.
    int sendAll(std::string_view data);
    // Waits until the buffer is full.
    TransResult recv(char* buffer, int size);
    // Takes what has arrived and never waits, whatever the blocking mode.
    TransResult recvArrived(char* buffer, int size);
    void clearRecvBuffer() { SocketClearRecvBuffer(_descriptor); }

    int setBlock(bool block) { return SocketBlock(_descriptor, block); }
    // Returns 0, SocketTimeoutFailure bits, or -1 without a descriptor.
    int setTimeout(int receiveMs, int sendMs, int lingerMs) {
        return SocketTimeout(_descriptor, receiveMs, sendMs, lingerMs);
    }
    int setBufferSize(int, int) { return -1; }

    // How a peer that has fallen silent, as a machine that slept or lost its network does, is found out.
    struct KeepAlive {
        int idleSeconds;
        int intervalSeconds;
        int probes;
    };
    // 0, or the error number of an option that could not be set.
    int setKeepAlive(const KeepAlive& timing) {
        return SocketKeepAlive(_descriptor, timing.idleSeconds, timing.intervalSeconds, timing.probes);
    }

    int getLastError() const { return GetLastSocketError(); }
    operator int() const { return _descriptor; }

private:
    int _descriptor = -1;
};

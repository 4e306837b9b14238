#pragma once

#include "framework/ZQThread.h"
#include "server/Package.h"
#include "server/ZQSocket.h"

#include <deque>

// One connection of ZQServerProxy, from the attempt to the close: its socket, the packets on their way out
// and the bytes of a packet that has not arrived whole.
class ZQConnection {
public:
    // Gets 0 or the system's error number, on the send worker's thread.
    using SendResult = std::function<void(int error)>;

    ~ZQConnection() { close(); }

    ZQSocket& socket() { return _socket; }

    // Queues with ZQProtoPool the messages of the packets that these bytes complete, and tells how many there
    // were. They are added to `counted` first, so that whoever sees a message queued sees it counted. Only
    // the length and the type of a packet are read. After a packet that announces an impossible length,
    // nothing more can be read.
    WholePackets receive(std::string_view bytes, std::atomic<std::uint64_t>& counted);

    // Packets leave whole and in the order of these calls, from a worker that lives while any are waiting.
    void send(std::string packet, SendResult onResult);

    // Ends the traffic. Every packet given before has had its result when this returns; those that had not
    // left, and later ones, fail with ECONNABORTED.
    void close();

private:
    struct Outgoing {
        std::string packet;
        SendResult onResult;
    };

    std::optional<Outgoing> nextOutgoing();
    void sendWaitingPackets();

    ZQSocket _socket;
    RecvBuffer _input;
    std::atomic<bool> _closed = false;

    // Not a ZQMutex: it is contended in every burst of sends, which that class would log as a misuse.
    ZQMutexErrorCheck _outboxMutex;
    std::deque<Outgoing> _outbox;
    bool _workerRuns = false;
    ZQThreadGroup _worker;
};

#pragma once

#include "server/Message.h"
#include "server/ZQNetError.h"
#include "server/ZQSocket.h"
#include "server/ZQSocketSelect.h"

#include <atomic>
#include <cstdint>
#include <stop_token>

class ZQConnection;
class ZQServerProxy;

class ZQServerProxyDelegate {
public:
    // On the engine's thread, after every message that arrived before the break has been offered.
    virtual void onConnectionBroken(ZQServerProxy* proxy) = 0;

protected:
    // Gives the proxy's slot up if the observer still has it.
    ~ZQServerProxyDelegate();
};

// The single connection to the game server. It is used on the engine's thread, where each completion runs
// once, with null for success. It never reconnects by itself.
class ZQServerProxy final : private ZQSocketSelectEventDelegate {
public:
    using Completion = std::function<void(ZQNetError*)>;

    static ZQServerProxy* shared();

    // Disconnects first, and makes an attempt that is still under way fail. The completion runs inside this
    // call only when no socket can be made.
    void connect(const char* ip, unsigned short port, Completion completion);
    void connectWithDomain(const char* host, unsigned short port, Completion completion);
    // Neither the observer nor the calls that wait for a reply are told.
    void disconnect();
    // Takes a server that has stopped answering for gone: the connection breaks, as when the network fails,
    // and the reason is logged.
    void giveUp(const char* reason);

    // A server whose machine has gone is found out after idle + interval * probes seconds. It applies to
    // the connections made after it is set.
    static constexpr ZQSocket::KeepAlive kKeepAlive{.idleSeconds = 20, .intervalSeconds = 5, .probes = 6};
    void setKeepAlive(const ZQSocket::KeepAlive& timing) { _keepAlive = timing; }

    // Packets leave in the order of these calls. The completion tells whether the packet was written.
    void sendMessage(const MessageLite* message, Completion completion);

    bool isConnected() const { return _connected; }
    // The packets that have arrived whole, on this connection and all before it. A table that sees the count
    // stand still knows that the server has said nothing.
    std::uint64_t packetsReceived() const { return _packetsReceived; }
    // "" and 0 while not connected.
    std::string getIP() const { return _connected ? _ip : std::string(); }
    unsigned short getPort() const { return _connected ? _port : 0; }

    // A break that found no observer is told to the next one that is set, unless a connection is made first.
    void setDelegate(ZQServerProxyDelegate* delegate);
    ZQServerProxyDelegate* getDelegate() const { return _delegate; }

private:
    template <class>
    friend class ZQSharedInstance;
    struct Attempt;

    ZQServerProxy();
    ~ZQServerProxy();

    void finishAttempt(const Attempt& attempt);
    void reportBreak(unsigned broken);
    void delegateConnectionBroken();

    // On the select loop's thread.
    void socketShouldRead(ZQSocketSelect* select, ZQSocket* socket) override;
    void socketSelectFailed(ZQSocketSelect* select, ZQNetError* error) override;
    // On the select loop's thread, or on the engine's when giveUp has stopped the loop first; either way the
    // loop is no longer reading when the connection is closed.
    void handleError(const ZQNetError& error);

    // The engine's thread changes the connection only while the select loop is stopped, so it needs no lock.
    std::shared_ptr<ZQConnection> _server;
    std::atomic<bool> _connected = false;
    std::atomic<std::uint64_t> _packetsReceived = 0;
    std::string _ip;
    unsigned short _port = 0;
    ZQSocket::KeepAlive _keepAlive = kKeepAlive;
    ZQServerProxyDelegate* _delegate = nullptr;
    // A break of which no observer has been told yet.
    bool _breakUntold = false;
    // Counts the calls of connect(), so that the break of one connection is never told of a later one.
    std::atomic<unsigned> _connections = 0;
    ZQSocketSelect _select;
    std::stop_source _latestAttempt;
    ZQThreadGroup _connectWorkers;
};

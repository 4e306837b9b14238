#pragma once

#include "server/MessageDefine.h"
#include "server/MsgType.pb.h"
#include "server/Package.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A game server that says only what its test tells it to. It listens on a free loopback port, talks to the
// latest client that connected, and records every message that it receives. Safe on any thread.
class ScriptedPeer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    ScriptedPeer();
    ~ScriptedPeer();

    unsigned short port() const { return _port; }

    // Runs the handler, on the peer's thread, for each message of that class. It replaces an earlier one.
    template <class Request>
    void on(std::function<void(const Request&)> handler) {
        const std::scoped_lock lock(_mutex);
        _handlers[typeOf<Request>()] = [handler](const MessageLite& request) {
            handler(static_cast<const Request&>(request));
        };
    }

    template <class Request, class Reply>
    void answer(const Reply& reply) {
        on<Request>([this, reply](const Request&) { send(reply); });
    }

    // The messages of that class received so far, over all connections, oldest first.
    template <class Message>
    std::vector<Message> received() const {
        const std::scoped_lock lock(_mutex);
        std::vector<Message> messages;
        for (const MessagePtr& message : _received) {
            if (MessageDefine::shared()->typeOfMessage(message.get()) == typeOf<Message>())
                messages.push_back(static_cast<const Message&>(*message));
        }
        return messages;
    }

    // These do nothing while no client is connected.
    void send(const MessageLite& message) { sendBytes(encodePacket(message).value()); }
    void sendBytes(std::string_view bytes);
    void close();
    void reset(); // the client's next read fails with ECONNRESET

    bool hasClient();
    int connectionCount();

    // While paused the peer reads nothing, so the client's sends fill the socket and block.
    void pauseReading(bool paused) { _paused = paused; }
    // Connections are refused while the peer does not listen. The port stays its own.
    void setListening(bool listening);

private:
    template <class Message>
    static uint32_t typeOf() {
        return MessageDefine::shared()->typeOfMessage(&Message::default_instance());
    }

    void serve(const std::stop_token& stop);
    void acceptClients();
    void readClient();

    mutable std::recursive_mutex _mutex;
    int _portHolder = -1;
    int _listener = -1;
    int _client = -1;
    unsigned short _port = 0;
    int _connectionCount = 0;
    std::atomic<bool> _paused = false;
    RecvBuffer _input;
    std::vector<MessagePtr> _received;
    std::map<uint32_t, std::function<void(const MessageLite&)>> _handlers;
    std::jthread _thread;
};

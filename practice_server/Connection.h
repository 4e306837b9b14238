#pragma once

#include "practice_server/Config.h"
#include "server/Package.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <array>

namespace practice {

// One client's socket: packets in, messages out, and the other way round.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Neither operation is ever called from inside a call to the connection.
    class Observer {
    public:
        virtual void onMessage(Connection& connection, const MessageLite& message) = 0;
        virtual void onClosed(Connection& connection) = 0;

    protected:
        ~Observer() = default;
    };

    Connection(asio::ip::tcp::socket socket, Observer& observer, const Config& config);

    void start();
    void send(const MessageLite& message);
    void close();
    bool isOpen() const { return _socket.is_open(); }
    // Closes, and says why in the log.
    void drop(const std::string& reason);
    // Says why in the log, sends what is queued, and closes after `stay`, or as soon as the peer does. From
    // then on the connection sends nothing more and passes on nothing it receives.
    void dropAfterSending(const std::string& reason, std::chrono::milliseconds stay);

private:
    void read();
    void receive(size_t size);
    void write();
    bool isListening() const { return _socket.is_open() && !_isLeaving; }

    asio::ip::tcp::socket _socket;
    asio::steady_timer _stay{_socket.get_executor()};
    Observer& _observer;
    const Config& _config;
    std::string _peer;

    std::array<char, 2048> _chunk;
    RecvBuffer _received;
    std::string _queued;
    std::string _writing;
    bool _writePending = false;
    bool _isLeaving = false;
};

} // namespace practice

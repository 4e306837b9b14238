#include "practice_server/Connection.h"

#include "server/SocketCalls.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace practice {
namespace {

// A whole game is a few kilobytes; a client this far behind is not reading at all.
constexpr size_t kMaxBacklog = 512 * 1024UL;
constexpr int kSocketBufferSize = 64 * 1024;

// The system's own timings would keep a vanished peer, and the identity it signed in with, for over two
// hours.
void watchForSilence(asio::ip::tcp::socket& socket, const Config::KeepAlive& timing) {
    const auto seconds = [](std::chrono::seconds span) { return static_cast<int>(span.count()); };
    SocketKeepAlive(socket.native_handle(), seconds(timing.idle), seconds(timing.interval), timing.probes);
}

} // namespace

Connection::Connection(asio::ip::tcp::socket socket, Observer& observer, const Config& config)
    : _socket(std::move(socket)), _observer(observer), _config(config) {}

void Connection::start() {
    // These fail only when the peer is gone already, which the first read will report.
    std::error_code ignored;
    const auto peer = _socket.remote_endpoint(ignored);
    _peer = peer.address().to_string() + ':' + std::to_string(peer.port());
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    watchForSilence(_socket, _config.keepAlive);
    _socket.set_option(asio::socket_base::send_buffer_size(kSocketBufferSize), ignored);
    read();
}

void Connection::send(const MessageLite& message) {
    if (!isListening())
        return;
    if (_queued.size() > kMaxBacklog)
        return drop("it does not read");
    const auto packet = encodePacket(message);
    if (!packet)
        return drop("a message for it does not fit in a packet");
    _queued += *packet;
    // Posted, so that all that one event has to say goes out in one write.
    if (!std::exchange(_writePending, true))
        asio::post(_socket.get_executor(), [self = shared_from_this()] { self->write(); });
}

void Connection::close() {
    std::error_code ignored;
    _socket.close(ignored);
    _stay.cancel();
}

void Connection::drop(const std::string& reason) {
    if (_socket.is_open())
        _config.log("closed the connection of " + _peer + ": " + reason);
    close();
}

// Both sides stay open, for the game takes the end of the stream for a broken connection and says so over
// whatever it shows. The connection reads on meanwhile, so that when it closes nothing unread makes the
// system reset it and throw away what is still on its way.
void Connection::dropAfterSending(const std::string& reason, std::chrono::milliseconds stay) {
    if (!isListening())
        return;
    _config.log("will close the connection of " + _peer + " in " + std::to_string(stay.count()) +
                " ms: " + reason);
    _isLeaving = true;
    _stay.expires_after(stay);
    _stay.async_wait([self = shared_from_this()](std::error_code error) {
        if (!error)
            self->close();
    });
}

// However the connection ends, a read fails, and that is the one place where the observer is told.
void Connection::read() {
    _socket.async_read_some(asio::buffer(_chunk),
                            [self = shared_from_this()](std::error_code error, size_t size) {
                                if (error) {
                                    self->close();
                                    self->_observer.onClosed(*self);
                                } else {
                                    if (!self->_isLeaving)
                                        self->receive(size);
                                    self->read();
                                }
                            });
}

void Connection::receive(size_t size) {
    _received.recieve(_chunk.data(), static_cast<unsigned>(size));
    const WholePackets whole = wholePackets(_received.bytes(), Framing::Strict);
    for (const MessagePtr& message : decodePackets(_received.bytes(), Framing::Strict)) {
        if (!message)
            drop("it sent a packet that holds no message");
        if (!isListening())
            return;
        _observer.onMessage(*this, *message);
    }
    _received.discard(whole.size);
    if (whole.malformed)
        drop("it sent something that is no packet");
}

void Connection::write() {
    _writePending = !_queued.empty();
    if (!_writePending)
        return;
    _writing = std::exchange(_queued, {});
    asio::async_write(_socket, asio::buffer(_writing),
                      [self = shared_from_this()](std::error_code error, size_t) {
                          if (error)
                              self->close();
                          else
                              self->write();
                      });
}

} // namespace practice

/*
 * Received bytes gather in _input until they form whole packets, while outgoing packets wait in
 * _outbox for a single worker, with _outboxMutex guarding both the queue and _workerRuns.
 */
#include "server/ZQConnection.h"

#include "server/ZQProtoParser.h"
#include "server/ZQProtoPool.h"

#include <cerrno>
#include <utility>

WholePackets ZQConnection::receive(std::string_view bytes, std::atomic<std::uint64_t>& counted) {
    _input.recieve(bytes.data(), static_cast<unsigned>(bytes.size()));
    const WholePackets whole = wholePackets(_input.bytes(), Framing::LengthAndType);
    counted += whole.count;
    for (const MessagePtr& message : ZQProtoParser::shared()->parseData(_input.buffer(), whole.size))
        ZQProtoPool::shared()->pushMessage(message.get());
    // Comes after the parsing, which reads straight from this buffer. The start of a packet that
    // is still incomplete stays for the next call.
    _input.discard(whole.size);
    return whole;
}

void ZQConnection::send(std::string packet, SendResult onResult) {
    const ZQScopeLock lock(&_outboxMutex);
    _outbox.push_back({std::move(packet), std::move(onResult)});
    if (!std::exchange(_workerRuns, true))
        _worker.start([this] { sendWaitingPackets(); });
}

void ZQConnection::close() {
    _closed = true;
    // _closed is set before this, so that packets still queued fail without touching the socket,
    // and the wait comes after it, because the shutdown makes a send in progress fail instead of
    // blocking.
    _socket.shutdown();
    _worker.wait();
    _socket.clearRecvBuffer();
}

std::optional<ZQConnection::Outgoing> ZQConnection::nextOutgoing() {
    const ZQScopeLock lock(&_outboxMutex);
    // Decided under the lock that send() takes, so a packet queued just after the worker saw an
    // empty queue starts a new run.
    _workerRuns = !_outbox.empty();
    if (!_workerRuns)
        return std::nullopt;
    Outgoing next = std::move(_outbox.front());
    _outbox.pop_front();
    return next;
}

void ZQConnection::sendWaitingPackets() {
    while (const auto outgoing = nextOutgoing())
        outgoing->onResult(_closed ? ECONNABORTED : _socket.sendAll(outgoing->packet));
}

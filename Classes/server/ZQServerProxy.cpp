#include "server/ZQServerProxy.h"

#include "framework/ZQCheck.h"
#include "framework/ZQErrorPool.h"
#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"
#include "server/ZQConnection.h"
#include "server/ZQFrameSyncCall.h"

#include <sys/socket.h>

#include <cstring>

namespace {

constexpr int kConnectTimeoutSeconds = 5;
constexpr timeval kSelectTimeout{0, 100'000};
constexpr int kReadSize = 16384;
// A packet's header and trailer alone take this many bytes.
const std::string kShortPacketDetail = "packet length below " + std::to_string(kPackageOverhead);

// "客户端已主动关闭连接" in the GBK code page.
constexpr const char* kClosedByClient =
    "\xBF\xCD\xBB\xA7\xB6\xCB\xD2\xD1\xD6\xF7\xB6\xAF\xB9\xD8\xB1\xD5\xC1\xAC\xBD\xD3";

// A completion is only ever moved on a worker thread: what it captured belongs to the engine's.
void postResult(ZQServerProxy::Completion completion, std::optional<ZQNetErrorCode> failure,
                std::string detail) {
    ZQFrameSyncCall::call([completion = std::move(completion), failure, detail = std::move(detail)] {
        if (completion)
            completion(failure ? ZQNetError::create(*failure, detail.c_str()) : nullptr);
    });
}

} // namespace

struct ZQServerProxy::Attempt {
    std::string ip;
    unsigned short port;
    Completion completion;
    std::shared_ptr<ZQConnection> connection;
    std::stop_token superseded;
    int error = 0;
};

ZQServerProxyDelegate::~ZQServerProxyDelegate() {
    if (auto* proxy = ZQSharedInstance<ZQServerProxy>::existing(); proxy && proxy->getDelegate() == this)
        proxy->setDelegate(nullptr);
}

ZQServerProxy* ZQServerProxy::shared() {
    return ZQSharedInstance<ZQServerProxy>::get(ZQTeardown::Threads);
}

ZQServerProxy::ZQServerProxy() {
    _select.setTimeout(kSelectTimeout);
}

ZQServerProxy::~ZQServerProxy() {
    _latestAttempt.request_stop();
    disconnect();
}

void ZQServerProxy::connect(const char* ip, unsigned short port, Completion completion) {
    disconnect();
    ++_connections;
    _breakUntold = false;
    std::exchange(_latestAttempt, std::stop_source()).request_stop();
    ZQFrameSyncScheduler::shared(); // made here, so that no worker has to

    Attempt attempt{ip, port, std::move(completion), std::make_shared<ZQConnection>(),
                    _latestAttempt.get_token()};
    if (!attempt.connection->socket().create(SOCK_STREAM)) {
        if (attempt.completion)
            attempt.completion(ZQNetError::create(ZQNetErrorCreateSocketFailed, "create socket failed"));
        return;
    }
    _connectWorkers.start([this, attempt = std::move(attempt), keepAlive = _keepAlive]() mutable {
        ZQSocket& socket = attempt.connection->socket();
        if (!socket.connect(attempt.ip.c_str(), attempt.port, kConnectTimeoutSeconds, attempt.superseded))
            attempt.error = socket.getLastError();
        // Without it a server that vanished would be waited for as long as the system retransmits, a
        // quarter of an hour, or for ever while the game sends nothing.
        else if (const int error = socket.setKeepAlive(keepAlive))
            ZQLog::warning("cannot watch the connection for a vanished server: %s", std::strerror(error));
        ZQFrameSyncCall::call([this, attempt = std::move(attempt)] { finishAttempt(attempt); });
    });
}

void ZQServerProxy::finishAttempt(const Attempt& attempt) {
    ZQNetError* error = nullptr;
    if (const int number = attempt.superseded.stop_requested() ? ECONNABORTED : attempt.error) {
        const std::string detail =
            stringWithFormat("connect to ip:%s port:%d.", attempt.ip.c_str(), attempt.port);
        error = ZQNetError::create(ZQNetError::errorCodeFromSocketError(number), detail.c_str());
    } else {
        _server = attempt.connection;
        _ip = attempt.ip;
        _port = attempt.port;
        _connected = true;
        _select.addSocket(&_server->socket());
        _select.addDelegate(this, &_server->socket());
        _select.startSelecting();
    }
    if (attempt.completion)
        attempt.completion(error);
}

void ZQServerProxy::connectWithDomain(const char* host, unsigned short port, Completion completion) {
    ZQFrameSyncScheduler::shared();
    _connectWorkers.start(
        [this, host = std::string(host), port, completion = std::move(completion)]() mutable {
            char ip[INET_ADDRSTRLEN];
            if (!ZQSocket::DNSParse(host.c_str(), ip)) {
                postResult(std::move(completion), ZQNetErrorParseDomainFailed,
                           "parse domain:" + host + " failed");
                return;
            }
            ZQFrameSyncCall::call([this, ip = std::string(ip), port, completion = std::move(completion)] {
                connect(ip.c_str(), port, completion);
            });
        });
}

void ZQServerProxy::disconnect() {
    if (!_server)
        return;
    _select.stopSelecting();
    _select.removeDelegate(this, &_server->socket());
    _select.removeSocket(&_server->socket());
    _connected = false;
    _server->close();
    _server = nullptr;
}

void ZQServerProxy::giveUp(const char* reason) {
    if (!_connected)
        return;
    // Once the loop has stopped it cannot find a break of its own, unless it found one in its last pass.
    _select.stopSelecting();
    if (_connected)
        handleError({ZQNetErrorTimeout, reason});
}

void ZQServerProxy::sendMessage(const MessageLite* message, Completion completion) {
    if (!_connected) {
        postResult(std::move(completion), ZQNetErrorNotConnected, ZQNetError::kNotConnectedDetail);
        return;
    }
    std::optional<std::string> packet = encodePacket(*message);
    if (!packet) {
        postResult(std::move(completion), ZQNetErrorSerializeFailed,
                   "protocol:" + message->GetTypeName() + " serialize failed!");
        return;
    }
    _server->send(std::move(*packet), [completion = std::move(completion)](int error) mutable {
        const auto code = error ? std::optional(ZQNetError::errorCodeFromSocketError(error)) : std::nullopt;
        postResult(std::move(completion), code, "ZQServerProxy send failed.");
    });
}

// One read for each notice: every packet before a close or an error is queued before either is seen.
void ZQServerProxy::socketShouldRead(ZQSocketSelect*, ZQSocket* socket) {
    ZQCheck(socket == &_server->socket() && "unknown socket.");
    char bytes[kReadSize];
    const TransResult result = socket->recvArrived(bytes, sizeof bytes);
    if (result.isError()) {
        handleError({ZQNetError::errorCodeFromSocketError(result.error), "recv data failed"});
    } else if (result.bytes == 0) {
        ZQLog::warning("recv == 0");
        handleError({ZQNetErrorConnectionReset, "connection to server has reset"});
    } else if (result.bytes > 0) {
        const WholePackets whole =
            _server->receive({bytes, static_cast<size_t>(result.bytes)}, _packetsReceived);
        if (whole.malformed)
            handleError({ZQNetErrorUnknown, kShortPacketDetail.c_str()});
    }
}

void ZQServerProxy::socketSelectFailed(ZQSocketSelect*, ZQNetError* error) {
    handleError(*error);
}

void ZQServerProxy::handleError(const ZQNetError& error) {
    ZQLog::warning("error:[%s]", error.getDescription().c_str());
    _select.stopSelecting();
    _connected = false;
    _server->close();
    ZQFrameSyncCall::call([this, broken = _connections.load()] { reportBreak(broken); });
}

// Coming through the call queue puts this behind the completion of every send, so each request call that
// will wait for a reply is registered by now. The next frame then offers the last messages, fails the calls
// that are left, and tells the observer, in that order.
void ZQServerProxy::reportBreak(unsigned broken) {
    // A connection made since then is not the one that broke: its observer hears of its own breaks alone.
    const bool current = broken == _connections;
    if (current && !_connected)
        disconnect();
    ZQErrorPool::shared()->pushIntantError(ZQNetError::create(ZQNetErrorConnectionAborted, kClosedByClient));
    if (!current)
        return;
    _breakUntold = true;
    ZQFrameSyncCall::call([this] { delegateConnectionBroken(); });
}

void ZQServerProxy::setDelegate(ZQServerProxyDelegate* delegate) {
    _delegate = delegate;
    // Not at once: the observer is often still being made.
    if (delegate && _breakUntold)
        ZQFrameSyncCall::call([this] { delegateConnectionBroken(); });
}

void ZQServerProxy::delegateConnectionBroken() {
    if (_delegate && std::exchange(_breakUntold, false))
        _delegate->onConnectionBroken(this);
}

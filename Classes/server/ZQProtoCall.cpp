/*
 * Sends requests through ZQServerProxy and carries the outcome to a callback. Each static call()
 * makes a counted object, which the completion of the send keeps alive by capturing a reference. A
 * call that expects a reply then moves into WaitingCalls and registers for the message, for
 * network errors and, with a time-out, for frames. Whichever comes first leads to finish(), which
 * undoes the registrations.
 */
#include "server/ZQProtoCall.h"

#include "engine/scene/Scheduler.h"
#include "framework/ZQCheck.h"
#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"
#include "server/ZQFrameSyncCall.h"
#include "server/ZQServerProxy.h"

namespace {

// Time-outs come before the dispatchers in each frame.
constexpr int kTimeoutPriority = -1;

// Holds the calls that wait for a reply, so that the end of a run frees those that never got one.
struct WaitingCalls {
    static engine::Array<ZQProtoCallWithRpy>& shared() {
        return ZQSharedInstance<WaitingCalls>::get()->calls;
    }

    // The frame function captures a bare pointer to its call, so it has to be gone before the
    // array lets go of the calls.
    ~WaitingCalls() {
        for (const auto& call : calls)
            engine::Scheduler::shared().removeFrameCall(call);
    }

    engine::Array<ZQProtoCallWithRpy> calls;
};

ZQNetError* notConnected() {
    return ZQNetError::create(ZQNetErrorNotConnected, ZQNetError::kNotConnectedDetail);
}

} // namespace

void ZQProtoCall::call(const MessageLite& request, Callback callback) {
    call(request, ZQServerProxy::shared(), std::move(callback));
}

void ZQProtoCall::call(const MessageLite& request, ZQServerProxy* proxy, Callback callback) {
    engine::makeRef<ZQProtoCall>(request, std::move(callback))->innerCall(proxy);
}

ZQProtoCall::ZQProtoCall(const MessageLite& request, Callback callback)
    : _request(copyOfMessage(request)), _callback(std::move(callback)) {}

void ZQProtoCall::innerCall(ZQServerProxy* proxy) {
    ZQCheck(proxy && "server can not be NULL");
    if (proxy->isConnected())
        proxy->sendMessage(_request.get(),
                           [self = engine::Ref(this)](ZQNetError* error) { self->finish(error); });
    else
        finish(notConnected());
}

void ZQProtoCall::finish(ZQNetError* error) const {
    if (_callback)
        _callback(error);
}

void ZQProtoCallWithRpy::call(float timeout, const MessageLite& request, int replyType, Callback callback) {
    call(timeout, request, replyType, ZQServerProxy::shared(), std::move(callback));
}

void ZQProtoCallWithRpy::call(float timeout, const MessageLite& request, int replyType, ZQServerProxy* proxy,
                              Callback callback) {
    engine::makeRef<ZQProtoCallWithRpy>(timeout, request, replyType, std::move(callback))->innerCall(proxy);
}

ZQProtoCallWithRpy::ZQProtoCallWithRpy(float timeout, const MessageLite& request, int replyType,
                                       Callback callback)
    : _request(copyOfMessage(request)), _replyType(replyType), _callback(std::move(callback)) {
    ZQAssert(timeout >= 0);
    // With 0 there is no timer, and the call waits until a reply or a network error ends it.
    if (timeout > 0)
        _timer.emplace(timeout, [this] { onTimeout(); });
}

void ZQProtoCallWithRpy::innerCall(ZQServerProxy* proxy) {
    // The reference made in call() ends with that statement. The lambdas below copy this one,
    // which keeps the object alive until they have run.
    const engine::Ref self = this;
    if (!ZQAssert(proxy)) {
        // Posted rather than finished here, so that the callback does not run inside call().
        ZQFrameSyncCall::call([self] { self->finish(notConnected(), nullptr); });
        return;
    }
    proxy->sendMessage(_request.get(), [self](ZQNetError* error) {
        if (error)
            self->finish(error, nullptr);
        else
            self->startWaiting();
    });
}

void ZQProtoCallWithRpy::startWaiting() {
    // Takes over ownership from the send's completion, which is freed once it returns. The message
    // dispatcher and the frame function below hold only bare pointers.
    WaitingCalls::shared().emplace_back(this);
    ZQProtoDispatcher::shared()->addInstantDelegate(this, _replyType);
    ZQErrorDispatcher::shared()->addDelegate(this, ZQNetError::kDomain);
    if (_timer)
        engine::Scheduler::shared().addFrameCall(this, kTimeoutPriority,
                                                 [this](float seconds) { _timer->advance(seconds); });
}

bool ZQProtoCallWithRpy::onReceivedMessage(ZQProtoDispatcher*, int type, MessageLite* message) {
    ZQAssert(type == _replyType);
    finish(nullptr, message);
    // Consuming the reply gives each message to one call. If two calls wait for the same type, the
    // first reply ends the one that registered first, and the second reply ends the other.
    return true;
}

bool ZQProtoCallWithRpy::onErrorOccur(ZQErrorDispatcher*, ZQError* error) {
    ZQAssert(error->getDomain() == std::string_view(ZQNetError::kDomain));
    // An error may carry this domain without being a ZQNetError. The callback then gets a
    // ZQNetErrorUnknown with the same detail text.
    auto* netError = dynamic_cast<ZQNetError*>(error);
    finish(netError ? netError : ZQNetError::create(ZQNetErrorUnknown, error->getDetail()), nullptr);
    return false; // the other waiting calls must end too
}

void ZQProtoCallWithRpy::onTimeout() {
    const std::string detail = stringWithFormat("timeout when receiving message of type [%d]", _replyType);
    finish(ZQNetError::create(ZQNetErrorTimeout, detail.c_str()), nullptr);
}

void ZQProtoCallWithRpy::finish(ZQNetError* error, MessageLite* reply) {
    // Set before the callback runs, so that an error or a message that the callback sets off
    // cannot finish the call a second time.
    if (std::exchange(_released, true))
        return;
    if (_callback)
        _callback(error, reply);
    // Reached also when the send failed and startWaiting() never ran, so the removals must cope
    // with a call that was not registered.
    releaseSelf();
}

void ZQProtoCallWithRpy::releaseSelf() {
    // The extra reference has to be taken before the erase below, which may drop the last other
    // one while this method and its callers are still using the object.
    retain();
    autorelease(); // a dispatcher or the timer is still inside this call
    engine::Scheduler::shared().removeFrameCall(this);
    ZQErrorDispatcher::shared()->removeDelegate(this, ZQNetError::kDomain);
    ZQProtoDispatcher::shared()->removeInstantDelegate(this, _replyType);
    std::erase(WaitingCalls::shared(), this);
}

#pragma once

#include "engine/core/Timer.h"
#include "framework/ZQErrorDispatcher.h"
#include "server/ZQNetError.h"
#include "server/ZQProtoDispatcher.h"

#include <functional>
#include <optional>

class ZQServerProxy;

// Both kinds of call own themselves, and run their callback exactly once, on the engine's thread, even when
// whoever made them is long gone. So pass the callback through engine::bindWeak. An empty callback is
// allowed.

// Sends a message one way. The callback gets null once the packet is written; it runs inside call() only
// when the proxy is not connected.
class ZQProtoCall : public engine::Object {
public:
    using Callback = std::function<void(ZQNetError*)>;

    static void call(const MessageLite& request, Callback callback = {});
    static void call(const MessageLite& request, ZQServerProxy* proxy, Callback callback);

    ZQProtoCall(const MessageLite& request, Callback callback);

private:
    void innerCall(ZQServerProxy* proxy);
    void finish(ZQNetError* error) const;

    MessagePtr _request;
    Callback _callback;
};

// Sends a message and takes the next message of the reply type; there is no request id. The callback gets
// either the reply, which lives until the end of the frame, or an error. It never runs inside call().
class ZQProtoCallWithRpy : public engine::Object, public ZQProtoMsgDelegate, public ZQErrorDelegate {
public:
    using Callback = std::function<void(ZQNetError* error, MessageLite* reply)>;

    static constexpr float kNoTimeout = 0;

    // The time-out is in seconds of game time, counted from the writing of the packet.
    static void call(float timeout, const MessageLite& request, int replyType, Callback callback);
    static void call(float timeout, const MessageLite& request, int replyType, ZQServerProxy* proxy,
                     Callback callback);

    ZQProtoCallWithRpy(float timeout, const MessageLite& request, int replyType, Callback callback);

    bool onReceivedMessage(ZQProtoDispatcher* dispatcher, int type, MessageLite* message) override;
    bool onErrorOccur(ZQErrorDispatcher* dispatcher, ZQError* error) override;

private:
    void innerCall(ZQServerProxy* proxy);
    void startWaiting();
    void onTimeout();
    void finish(ZQNetError* error, MessageLite* reply);
    void releaseSelf();

    MessagePtr _request;
    int _replyType;
    Callback _callback;
    std::optional<engine::Timer> _timer;
    bool _released = false;
};

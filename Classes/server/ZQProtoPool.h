#pragma once

#include "framework/ZQPool.h"
#include "server/Message.h"
#include "server/ZQObjectWrapper.h"

// Carries received messages from the receive thread to ZQProtoDispatcher, and keeps those that no receiver
// has consumed. Whatever is taken out lives until the end of the frame.
class ZQProtoPool {
public:
    using Wrapper = ZQObjectWrapper<MessageLite>;

    static ZQProtoPool* shared();

    // Both queue a copy. Only the first may be called from another thread than the engine's.
    void pushMessage(const MessageLite* message);
    void pushUnreatedMessage(const MessageLite* message);

    MessageLite* dequeueLatest();
    MessageLite* dequeueUntreated();

    // The untreated messages and then the latest, which is the order of their arrival.
    std::vector<Wrapper*> dequeueAll();
    // Returns a message to the untreated queue without copying it.
    void putBack(Wrapper* wrapper) { _pool.pushUnreated(wrapper); }

private:
    // Reached only when a server floods a game whose frames have stopped.
    static constexpr std::size_t kCapacity = 16384;

    ZQPool _pool{kCapacity};
};

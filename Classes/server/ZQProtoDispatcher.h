#pragma once

#include "framework/ZQFrameDispatcher.h"
#include "server/Message.h"
#include "server/ZQObjectWrapper.h"

#include <map>
#include <span>
#include <vector>

class ZQProtoDispatcher;

class ZQProtoMsgDelegate {
public:
    // True means consumed. The message lives until the end of the frame; copy what is to be kept.
    virtual bool onReceivedMessage(ZQProtoDispatcher* dispatcher, int type, MessageLite* message) = 0;

protected:
    // Ends the receiver's registrations.
    ~ZQProtoMsgDelegate();
};

// Each frame, offers the received messages in the order of arrival to the one-shot receivers of their type,
// and then what is left to the standing receivers. A message that nobody consumes is offered again on later
// frames, so a reply may arrive before its receiver has registered.
class ZQProtoDispatcher : public ZQFrameDispatcher {
public:
    // Beyond this the oldest go. Counting by type keeps a flood of pushes from crowding out a reply.
    static constexpr std::size_t kMaxUnconsumedOfType = 256;

    static ZQProtoDispatcher* shared();

    // A receiver may be registered more than once; each removal takes its first entry for a type.
    void addDelegate(ZQProtoMsgDelegate* delegate, int type);
    void removeDelegate(ZQProtoMsgDelegate* delegate, int type);
    void removeDelegate(ZQProtoMsgDelegate* delegate);

    // A one-shot registration ends when the receiver consumes a message.
    void addInstantDelegate(ZQProtoMsgDelegate* delegate, int type);
    void removeInstantDelegate(ZQProtoMsgDelegate* delegate, int type);

    // Drops the unconsumed messages of these types that have arrived so far. Inside a receiver or a reply's
    // callback, it drops only those that arrived before the message being handled.
    void discardMessages(std::span<const int> types);

private:
    friend class ZQProtoMsgDelegate;

    using Receivers = std::map<int, std::vector<ZQProtoMsgDelegate*>>;
    struct Arrival {
        ZQObjectWrapper<MessageLite>* wrapper;
        int type;
        bool done = false;
    };

    void update() override;
    void takeArrivals();
    void offerArrivals(Receivers& receivers, bool oneShot);
    void putUnconsumedBack();
    void forget(ZQProtoMsgDelegate* delegate);

    Receivers _standing;
    Receivers _oneShot;
    std::vector<Arrival> _arrivals; // empty except while they are being offered
    std::size_t _offered = 0;       // the index of the one being offered
};

/*
 * Each update() moves the contents of ZQProtoPool into _arrivals, offers them in two passes, and
 * returns what is left to the pool. discardMessages() shares that list, and takes a non-empty one
 * as the sign that it was called from inside a receiver. Receivers are held as bare pointers,
 * which their destructor clears through forget().
 */
#include "server/ZQProtoDispatcher.h"

#include "framework/ZQLog.h"
#include "framework/ZQSharedInstance.h"
#include "server/MessageDefine.h"
#include "server/ZQProtoPool.h"

#include <algorithm>

namespace {

void removeFirst(std::vector<ZQProtoMsgDelegate*>& list, ZQProtoMsgDelegate* delegate) {
    if (const auto found = std::ranges::find(list, delegate); found != list.end())
        list.erase(found);
}

} // namespace

ZQProtoMsgDelegate::~ZQProtoMsgDelegate() {
    if (auto* dispatcher = ZQSharedInstance<ZQProtoDispatcher>::existing())
        dispatcher->forget(this);
}

ZQProtoDispatcher* ZQProtoDispatcher::shared() {
    return ZQSharedInstance<ZQProtoDispatcher>::get();
}

void ZQProtoDispatcher::addDelegate(ZQProtoMsgDelegate* delegate, int type) {
    if (ZQAssert(delegate))
        _standing[type].push_back(delegate);
}

void ZQProtoDispatcher::removeDelegate(ZQProtoMsgDelegate* delegate, int type) {
    if (ZQAssert(delegate))
        removeFirst(_standing[type], delegate);
}

void ZQProtoDispatcher::removeDelegate(ZQProtoMsgDelegate* delegate) {
    if (!ZQAssert(delegate))
        return;
    for (auto& [type, list] : _standing)
        removeFirst(list, delegate);
}

void ZQProtoDispatcher::addInstantDelegate(ZQProtoMsgDelegate* delegate, int type) {
    if (ZQAssert(delegate))
        _oneShot[type].push_back(delegate);
}

void ZQProtoDispatcher::removeInstantDelegate(ZQProtoMsgDelegate* delegate, int type) {
    if (ZQAssert(delegate))
        removeFirst(_oneShot[type], delegate);
}

// Takes out every entry of the receiver in both maps, unlike the removals above, because a single
// one left behind would dangle.
void ZQProtoDispatcher::forget(ZQProtoMsgDelegate* delegate) {
    for (Receivers* receivers : {&_standing, &_oneShot}) {
        for (auto& [type, list] : *receivers)
            std::erase(list, delegate);
    }
}

void ZQProtoDispatcher::discardMessages(std::span<const int> types) {
    const bool insideReceiver = !_arrivals.empty();
    if (!insideReceiver)
        takeArrivals();
    // Entries are only marked here, since offerArrivals() may be walking the list. While the
    // message at index 3 is being handled, first(3) covers 0, 1 and 2; outside a receiver the
    // whole list is covered.
    for (Arrival& arrival : std::span(_arrivals).first(insideReceiver ? _offered : _arrivals.size()))
        arrival.done = arrival.done || std::ranges::count(types, arrival.type) > 0;
    if (!insideReceiver)
        putUnconsumedBack();
}

void ZQProtoDispatcher::update() {
    takeArrivals();
    offerArrivals(_oneShot, true);
    offerArrivals(_standing, false);
    putUnconsumedBack();
}

void ZQProtoDispatcher::takeArrivals() {
    for (auto* wrapper : ZQProtoPool::shared()->dequeueAll())
        _arrivals.push_back(
            {wrapper, static_cast<int>(MessageDefine::shared()->typeOfMessage(wrapper->obj()))});
}

void ZQProtoDispatcher::offerArrivals(Receivers& receivers, bool oneShot) {
    for (_offered = 0; _offered < _arrivals.size(); ++_offered) {
        Arrival& arrival = _arrivals[_offered];
        // A receiver may register for a new type meanwhile: adding to a std::map does not move the
        // lists already in it, so this reference stays valid.
        auto& list = receivers[arrival.type];
        // By position, because a receiver may change the list.
        for (std::size_t i = 0; i < list.size() && !arrival.done; ++i) {
            ZQProtoMsgDelegate* receiver = list[i];
            arrival.done = receiver->onReceivedMessage(this, arrival.type, arrival.wrapper->obj());
            if (arrival.done && oneShot)
                removeFirst(list, receiver);
        }
    }
}

void ZQProtoDispatcher::putUnconsumedBack() {
    std::erase_if(_arrivals, [](const Arrival& arrival) { return arrival.done; });
    std::map<int, std::size_t> remainingOfType;
    for (const Arrival& arrival : _arrivals)
        ++remainingOfType[arrival.type];
    for (const Arrival& arrival : _arrivals) {
        // The count falls from the oldest message to the newest, so the oldest are dropped. With
        // 258 left of a type, the first two see 258 and 257 and go, and the third sees 256 and is
        // kept with all that follow.
        if (remainingOfType[arrival.type]-- <= kMaxUnconsumedOfType)
            ZQProtoPool::shared()->putBack(arrival.wrapper);
    }
    _arrivals.clear();
}

#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

// Offers each touch to the registered receivers: lower priorities first and, among equal priorities,
// the latest registration first.
//
// Changes made while a notice is being delivered take effect after it, and an addition and a removal of
// the same receiver cancel out; but a receiver that is being removed gets no more notices.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // A receiver that is an Object is kept alive while it is registered. Adding a registered receiver,
    // or removing one that is not, does nothing.
    void add(TouchDelegate* receiver, int priority, Swallow swallow);
    void remove(TouchDelegate* receiver);
    void removeAll();

    // False for a receiver that is not registered.
    bool swallows(const TouchDelegate* receiver) const;
    std::size_t receiverCount() const { return entries_.size(); }

    // The input, in world points. Moves and ends of a touch that has not begun are ignored.
    void begin(Point location, int id = 0);
    void move(Point location, int id = 0);
    void end(Point location, int id = 0);
    void cancelAll();

private:
    struct Entry {
        TouchDelegate* receiver;
        Ref<Object> owner;
        int priority;
        Swallow swallow;
        bool removed = false;
        std::vector<int> claimedTouches;
    };
    using Notice = void (TouchDelegate::*)(const Touch&);

    const Touch* relocate(int id, Point location);
    void notifyClaimants(Touch touch, Notice notice);
    void finish(int id, Notice notice);
    void applyChanges();

    std::vector<Entry> entries_;
    std::vector<Entry> additions_;
    std::vector<Touch> touches_;
    int deliveries_ = 0;
};

} // namespace engine

/*
 * Routes touches to registered receivers, kept in entries_ in ascending priority. begin() offers a
 * touch down that list and records its id with the receivers that claim it; moves, ends and
 * cancellations then go to those claimants only. deliveries_ counts the notices in progress, and
 * while it is above zero entries_ neither grows nor shrinks: add() queues in additions_, remove()
 * sets a flag, and applyChanges() carries both out once the outermost delivery is over.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

template <class Entries>
auto* findEntry(Entries& entries, const TouchDelegate* receiver) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.receiver == receiver; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static auto& dispatcher = *new TouchDispatcher;
    return dispatcher;
}

void TouchDispatcher::add(TouchDelegate* receiver, int priority, Swallow swallow) {
    Entry* entry = findEntry(entries_, receiver);
    // Reviving a flagged entry keeps its place and its claimed touches. With another priority or
    // swallow mode the flagged entry stays condemned and a new one is queued, which starts without
    // claims.
    if (entry && (!entry->removed || (entry->priority == priority && entry->swallow == swallow)))
        entry->removed = false;
    else if (receiver && !findEntry(additions_, receiver))
        additions_.push_back({receiver, dynamic_cast<Object*>(receiver), priority, swallow});
    applyChanges();
}

void TouchDispatcher::remove(TouchDelegate* receiver) {
    // A receiver often removes itself, so it must outlive this call.
    const auto keepForFrame = [](Entry& entry) {
        if (entry.owner)
            Ref(entry.owner).detach()->autorelease();
    };
    if (Entry* addition = findEntry(additions_, receiver)) {
        keepForFrame(*addition);
        additions_.erase(additions_.begin() + (addition - additions_.data()));
    } else if (Entry* entry = findEntry(entries_, receiver)) {
        keepForFrame(*entry);
        entry->removed = true;
    }
    applyChanges();
}

void TouchDispatcher::removeAll() {
    touches_.clear();
    // Loops over copies, because remove() can erase from these vectors.
    for (const Entry& entry : std::vector(additions_))
        remove(entry.receiver);
    for (const Entry& entry : std::vector(entries_))
        remove(entry.receiver);
}

bool TouchDispatcher::swallows(const TouchDelegate* receiver) const {
    const Entry* entry = findEntry(entries_, receiver);
    return entry && entry->swallow == Swallow::Yes;
}

void TouchDispatcher::begin(Point location, int id) {
    // If an earlier touch with this id is still open, its claimants see it cancelled before the
    // new one begins.
    finish(id, &TouchDelegate::onTouchCancelled);
    const Touch touch = touches_.emplace_back(Touch{id, location, location, location});

    ++deliveries_;
    for (Entry& entry : entries_) {
        if (entry.removed || !entry.receiver->onTouchBegan(touch))
            continue;
        entry.claimedTouches.push_back(id);
        if (entry.swallow == Swallow::Yes)
            break;
    }
    --deliveries_;
    applyChanges();
}

void TouchDispatcher::move(Point location, int id) {
    if (const Touch* touch = relocate(id, location))
        notifyClaimants(*touch, &TouchDelegate::onTouchMoved);
}

void TouchDispatcher::end(Point location, int id) {
    relocate(id, location);
    finish(id, &TouchDelegate::onTouchEnded);
}

void TouchDispatcher::cancelAll() {
    while (!touches_.empty()) {
        const Touch& touch = touches_.back();
        // Moving a touch to where it already is makes previousLocation equal to location, so the
        // cancellation reports a zero delta().
        relocate(touch.id, touch.location);
        finish(touch.id, &TouchDelegate::onTouchCancelled);
    }
}

const Touch* TouchDispatcher::relocate(int id, Point location) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    if (touch == touches_.end())
        return nullptr;
    touch->previousLocation = std::exchange(touch->location, location);
    return &*touch;
}

void TouchDispatcher::notifyClaimants(Touch touch, Notice notice) {
    ++deliveries_;
    for (const Entry& entry : entries_)
        if (!entry.removed && std::ranges::count(entry.claimedTouches, touch.id) > 0)
            (entry.receiver->*notice)(touch);
    --deliveries_;
    applyChanges();
}

void TouchDispatcher::finish(int id, Notice notice) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    if (found == touches_.end())
        return;
    const Touch touch = *found;
    // Erased before the notice, so a handler that calls end() or cancelAll() does not finish this
    // touch a second time.
    touches_.erase(found);
    notifyClaimants(touch, notice);
    // Claims go last, since notifyClaimants() selects by them. A later touch that reuses the id
    // must not reach the old claimants.
    for (Entry& entry : entries_)
        std::erase(entry.claimedTouches, id);
}

void TouchDispatcher::applyChanges() {
    if (deliveries_ > 0)
        return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    for (Entry& entry : std::exchange(additions_, {})) {
        // Finds the first entry whose priority is not lower: among -1, 0, 0, 5 a new 0 goes to
        // index 1, ahead of its equals.
        const auto place = std::ranges::lower_bound(entries_, entry.priority, {}, &Entry::priority);
        entries_.insert(place, std::move(entry));
    }
}

} // namespace engine

/*
 * Keeps the tree of nodes: its links and drawing order, the transforms, and the notices of
 * entering and leaving the stage. A node's phase filters out repeated notices, and the hooks
 * defined here pass them on to the children. Hooks may change the tree, so those walks use a copy
 * of the list, while render() walks the list itself.
 */
#include "engine/scene/Node.h"

#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::atomic<std::size_t> liveNodes{0};

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Visits the children that there are now, passing over those that are removed meanwhile.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
    // The copy holds references, so a child removed by an earlier visit can still be asked for its
    // parent.
    for (const Ref<Node>& child : Array<Node>(parent.children()))
        if (child->parent() == &parent)
            std::invoke(visit, child.get());
}

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (Node* child : children_)
        child->parent_ = nullptr;
    --liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

void Node::place(const Placement& placement) {
    position_ = placement.at.value_or(position_);
    anchor_ = placement.anchor.value_or(anchor_);
    tag_ = placement.tag.value_or(tag_);
    visible_ = placement.visible.value_or(visible_);
    if (placement.scale)
        setScale(*placement.scale);
    if (placement.z)
        setZOrder(*placement.z);
    if (placement.color)
        setColor(*placement.color);
}

Transform Node::transformToParent() const {
    Transform transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        // With y upwards, the negated sine turns clockwise: at 90 degrees (1, 0) goes to (0, -1).
        // Skew applies first, then scale, then this turn.
        const float cos = std::cos(radians(rotation_));
        const float sin = std::sin(radians(rotation_));
        transform = Transform{cos, -sin, sin, cos} * transform;
    }
    if (skew_ != Point{})
        transform = transform * Transform{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};

    const Point pivot = contentSize_.at(anchor_.x, anchor_.y);
    // Moves the pivot to the position, or, when placed by corner, to where it would lie unscaled
    // and unturned. A width of 100 with a central anchor, at x 0 and scale 2, then gives 0 + 50 -
    // 100 = -50.
    const Point origin = position_ + (placedByCorner_ ? pivot : Point{}) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isShownAt(Point world) const {
    const bool clipped = clipsChildren_ && !contentRect().contains(toLocal(world));
    return visible_ && !clipped && (!parent_ || parent_->isShownAt(world));
}

void Node::attach(Node* child, const Placement& placement) {
    if (!child)
        return;
    const Ref<Node> held = child;
    child->removeFromParent(Cleanup::No);
    // Placed while it has no parent, so a new z order is just stored here and takes effect in the
    // insertion.
    child->place(placement);
    child->parent_ = this;
    insertInOrder(held);
    if (onStage_) {
        // Both at once, even if this node is still entering: its own later notice finds the child
        // already Entered and is ignored.
        child->enterStage();
        child->endEnterTransition();
    }
}

void Node::insertInOrder(Ref<Node> child) {
    // The place after the last sibling of equal z order: a 5 joining 0, 5, 5, 9 goes before the 9.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this)
        return;
    // Together these keep the child alive past the erase below, since the caller may be one of its
    // own methods.
    child->retain();
    child->autorelease();
    child->leaveStage();
    if (cleanup == Cleanup::Yes)
        child->cleanUp();
    // The child's hook may have removed it already.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, child);
    }
}

void Node::removeAllChildren(Cleanup cleanup) {
    forEachChild(*this, [&](Node* child) { removeChild(child, cleanup); });
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (!parent_)
        return;
    // The parent's list may hold the last reference, which the erase would drop.
    const Ref<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(held);
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, &Node::cleanUp);
}

void Node::enterStage() {
    if (phase_ != Phase::Off)
        return;
    phase_ = Phase::Entering;
    onEnterStage();
}

void Node::endEnterTransition() {
    if (phase_ != Phase::Entering)
        return;
    phase_ = Phase::Entered;
    onEnterTransitionEnd();
}

void Node::leaveStage() {
    if (std::exchange(phase_, Phase::Off) != Phase::Off)
        onLeaveStage();
}

void Node::onEnterStage() {
    // A hook further down, or the override that called this one, may take the node off the stage again.
    onStage_ = phase_ != Phase::Off;
    forEachChild(*this, [this](Node* child) {
        if (onStage_)
            child->enterStage();
    });
}

void Node::onEnterTransitionEnd() {
    forEachChild(*this, &Node::endEnterTransition);
}

void Node::onLeaveStage() {
    onStage_ = false;
    forEachChild(*this, &Node::leaveStage);
}

void Node::render(Canvas& canvas, const Transform& parentTransform) {
    if (!visible_)
        return;
    const Transform transform = parentTransform * transformToParent();
    const Rect outerClip = canvas.clip();
    if (clipsChildren_)
        canvas.setClip(outerClip.intersected(transform.apply(contentRect())));

    // The list is sorted by z order, so one iterator serves both loops and rests at the first
    // child not behind the node. Changing the children in draw() could invalidate it.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->render(canvas, transform);
    draw(canvas, transform);
    for (; child != children_.end(); ++child)
        (*child)->render(canvas, transform);

    canvas.setClip(outerClip);
}

} // namespace engine

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string_view>

namespace engine {

class Action;
class Canvas;

// An optional value that can be given as a braced list, such as {400, 240}.
template <class T>
struct Choice : std::optional<T> {
    constexpr Choice() = default;
    constexpr Choice(T value) : std::optional<T>(value) {}
    constexpr Choice(Number auto x, Number auto y) : std::optional<T>(T{x, y}) {}
};

// How a node is set up as it is added. What is left out stays as the node has it.
struct Placement {
    Choice<Point> at;
    Choice<Point> anchor;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<Color> color;
    std::optional<bool> visible;
};

// Whether a node that is taken out of the tree also loses its actions and timers.
enum class Cleanup { No, Yes };

// An element of the scene tree. A plain node draws nothing, has no size and is anchored at its lower
// left. A node's own space has its origin at the lower left of its content, whatever its anchor.
//
// A parent keeps its children alive. A removed child lives on until the frame ends, so a node may remove
// itself, or any other, from inside any of its callbacks.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // How many nodes exist in the process, for finding leaks.
    static std::size_t liveCount();

    // Geometry

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }

    // The size before scaling.
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // Degrees. A positive vertical skew lifts the right side.
    float skewX() const { return skew_.x; }
    float skewY() const { return skew_.y; }
    void setSkewX(float degrees) { skew_.x = degrees; }
    void setSkewY(float degrees) { skew_.y = degrees; }

    // Applies all of the placement at once.
    void place(const Placement& placement);

    // Spaces

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Point toWorld(Point local) const { return transformToWorld().apply(local); }
    Point toLocal(Point world) const { return transformToWorld().inverted().apply(world); }

    // The content in the node's own space, in its parent's, and in the world's.
    Rect contentRect() const { return {Point{}, contentSize_}; }
    Rect boundingBox() const { return transformToParent().apply(contentRect()); }
    Rect worldBox() const { return transformToWorld().apply(contentRect()); }

    // Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Whether the node and all its ancestors are visible.
    bool isShown() const;
    // Whether the node is shown and no scroll view around it clips the world point away.
    bool isShownAt(Point world) const;

    // Colour and opacity tint what the node itself draws, not its children. The colour's alpha is unused.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    // Tree

    // Adds a child, taking it from its former parent if it has one, and returns it:
    //     auto* title = panel->addChild(makeTitle(), {.at = {60, 17}, .z = 2});
    template <class T>
    T* addChild(T* child, const Placement& placement = {}) {
        attach(child, placement);
        return child;
    }
    template <class T>
    T* addChild(const Ref<T>& child, const Placement& placement = {}) {
        return addChild(child.get(), placement);
    }
    // Makes a child from its constructor's arguments, places it and adds it:
    //     add<Sprite>({.at = {5, 99}, .anchor = anchor::kTopLeft}, "coin.png");
    template <class T, class... Args>
    T* add(const Placement& placement = {}, Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...), placement);
    }

    // Removing null, or a node that is not a child, does nothing.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { removeChild(childByTag(tag), cleanup); }
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return parent_; }
    // In drawing order: by z order, and within one z order by arrival. Children with a negative z order
    // are drawn behind their parent. Copy the list before a loop that changes it.
    const Array<Node>& children() const { return children_; }
    Node* childByTag(int tag) const;

    int zOrder() const { return zOrder_; }
    // Also moves the node above its siblings of that z order.
    void setZOrder(int z);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Whether the node is part of a scene that the director shows.
    bool isOnStage() const { return onStage_; }

    // Timers and actions advance only while the node is on the stage, and end with the node, so their
    // callbacks may capture `this`. Timer callbacks take the elapsed seconds, or nothing.

    // A timer replaces the one with the same key, if there is one. An interval of 0 means every frame.
    void schedule(std::string_view key, float interval, Callback<float> callback);
    void scheduleOnce(std::string_view key, float delay, Callback<float> callback);
    // Without a key, any number may be pending, and only unscheduleAll() cancels them.
    void scheduleOnce(float delay, Callback<float> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();

    // Actions run side by side; where two set the same thing, the later one wins.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t actionCount() const;

    // Holds and continues this node's timers and actions.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    // Ends the timers and actions of the node and of all its descendants.
    virtual void cleanUp();

    // Records the node and its descendants; the transform maps the parent's space to the canvas.
    void render(Canvas& canvas, const Transform& parentTransform);

protected:
    // The stage hooks. An override calls the inherited hook, before or after its own work: that is what
    // passes the notice on to the children. A child added to a node on the stage gets the first two at
    // once, inside addChild().
    virtual void onEnterStage();
    virtual void onEnterTransitionEnd();
    virtual void onLeaveStage();

    // Records the node's own picture; the transform maps its own space to the canvas.
    virtual void draw(Canvas&, const Transform&) {}
    // The colour with the opacity as its alpha.
    Color tint() const { return {color_.r, color_.g, color_.b, opacity_}; }

    // Makes the position that of the lower-left corner. The anchor is still the centre of scaling.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    // Cuts the descendants' pictures off at the edge of the content.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

private:
    friend class Director;
    friend class Scheduler;
    struct Activity;
    enum class Phase : std::uint8_t { Off, Entering, Entered };

    void attach(Node* child, const Placement& placement);
    void insertInOrder(Ref<Node> child);

    // Each runs its hook once for each visit to the stage.
    void enterStage();
    void endEnterTransition();
    void leaveStage();

    Activity& activity();
    bool isActive() const { return onStage_ && !paused_; }
    void stepActions(float seconds);
    void stepTimers(float seconds);
    // Drops the record of timers and actions if it is empty, and says whether it was.
    bool retireIfIdle();

    Node* parent_ = nullptr;
    Array<Node> children_;
    std::shared_ptr<Activity> activity_;
    Point position_;
    Point anchor_;
    Size contentSize_;
    Point scale_{1, 1};
    Point skew_;
    float rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Color color_ = colors::kWhite;
    std::uint8_t opacity_ = 255;
    Phase phase_ = Phase::Off;
    bool visible_ = true;
    bool onStage_ = false;
    bool paused_ = false;
    bool placedByCorner_ = false;
    bool clipsChildren_ = false;
};

} // namespace engine

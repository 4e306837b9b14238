#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

// A clipped window, placed by its lower-left corner, onto a larger content that the player drags.
// What is to scroll goes into content(). It takes touches at priority 0 and does not swallow them.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize = {200, 200});

    Node* content() const { return content_; }

    // The size of the window: another name for the view's own content size.
    Size viewSize() const { return contentSize(); }
    virtual void setViewSize(Size size) { setContentSize(size); }
    // The size of what scrolls.
    Size scrollSize() const { return content_->contentSize(); }
    void setScrollSize(Size size) { content_->setContentSize(size); }

    // Both ways at first.
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    // The position of the content's lower-left corner in the view; (0, 0) at first.
    Point offset() const { return content_->position(); }
    void setOffset(Point offset);
    void scrollTo(Point offset, float duration);
    // The offset that shows the top right: view size less scroll size. The bottom left is at (0, 0).
    Point minOffset() const;

    // Whether the present or latest touch has moved too far to be a tap.
    bool wasDragged() const { return dragged_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onLeaveStage() override;

    // Runs when a touch on the view is over, moved or not. The content glides on and settles within its
    // bounds; a view that snaps overrides this.
    virtual void onDragEnded();
    virtual void onScrolled() {}
    // Runs after onDragEnded() if the touch never became a drag.
    virtual void onTapped(Point /*world*/) {}

private:
    void endTracking();
    void moveContent(Point offset);
    Point alongDirection(Point distance) const;
    Point bounded(Point offset) const;
    void measureSpeed(float seconds);

    Ref<Node> content_;
    ScrollDirection direction_ = ScrollDirection::Both;
    std::optional<int> touchId_;
    bool dragged_ = false;
    Point grabOffset_;
    Point lastOffset_;
    Point velocity_;
};

} // namespace engine

#pragma once

#include "engine/scene/Layer.h"

class ZQFlipButton;

class ZQFlipButtonDelegate {
public:
    virtual ~ZQFlipButtonDelegate() = default;

    virtual void onFrontClick(ZQFlipButton* button) = 0;
    virtual void onBackClick(ZQFlipButton* button) = 0;
};

// A button with two faces, which turns over like a card and reports a tap on the face that is up.
class ZQFlipButton : public engine::Layer {
public:
    // Which edge rises as the old face narrows.
    enum class FlipDir { RightEdgeUp, LeftEdgeUp };

    static ZQFlipButton* create(engine::Node* front, engine::Node* back) {
        return engine::create<ZQFlipButton>(front, back);
    }

    ZQFlipButton(engine::Node* front, engine::Node* back);

    // From the start of a turn, this names the face that is coming up.
    bool isFront() const { return _isFront; }
    // Starts a turn and gives the new isFront().
    bool flipFrom(FlipDir direction, float duration);
    void flipTo(bool front, FlipDir direction, float duration);

    // Not kept alive.
    void setDelegate(ZQFlipButtonDelegate* delegate) { _delegate = delegate; }
    ZQFlipButtonDelegate* getDelegate() const { return _delegate; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Node* upperFace() const { return _isFront ? _front : _back; }
    static engine::Rect getRect(const engine::Node* face) { return face->boundingBox(); }

    void runFlipFirstHalfAction(engine::Node* face, FlipDir direction, float halfDuration);
    static void runFlipSecondHalfAction(engine::Node* face, FlipDir direction, float halfDuration);
    void reverseFlip() { runFlipSecondHalfAction(upperFace(), _direction, _halfDuration); }

    ZQFlipButtonDelegate* _delegate = nullptr;
    engine::Ref<engine::Node> _front;
    engine::Ref<engine::Node> _back;
    float _halfDuration = 0;
    bool _isFront = true;
    FlipDir _direction = FlipDir::RightEdgeUp;
};

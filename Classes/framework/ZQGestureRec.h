#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "framework/ZQSelector.h"

// Whether a touch stayed within this many whole points of its start on both axes.
bool isWithinTouchSize(engine::Point start, engine::Point end, unsigned touchSize);

// Turns touches into a gesture and reports it to its target. It is not a node: it registers with the touch
// dispatcher by itself, which keeps it alive until it is stopped, and it never swallows a touch.
class ZQGestureRec : public engine::Object, public engine::TouchDelegate {
public:
    // Takes the recogniser and its class's Context.
    using Selector = ZQSelector<engine::Object*, engine::Object*>;

    void initWithPriority(int priority) { _priority = priority; }
    // The target is not kept alive.
    void setTarget(engine::Object* target, Selector selector);

    virtual void startRecognise();
    virtual void stopRecognise();
    virtual bool isRecognising() const { return _recognising; }

    void performWithContext(engine::Object* context);

private:
    int _priority = 0;
    engine::Weak<engine::Object> _target;
    Selector _selector;
    bool _recognising = false;
};

// Claims the touches that begin on a node, or in a rectangle of the world. Given both, it takes the
// rectangle in the node's space as well as in the world's.
class ZQGestureRecBounded : public ZQGestureRec {
public:
    void initWithRect(engine::Rect rect) { initWithNodeRect(_targetNode, rect); }
    void initWithNode(engine::Node* node) { initWithNodeRect(node, _rect); }
    void initWithNodeRect(engine::Node* node, engine::Rect rect);

    engine::Node* getTargetNode() const { return _targetNode; }
    void setTargetNode(engine::Node* node) { _targetNode = node; }
    // The zero rectangle stands for none.
    engine::Rect getRect() const { return _rect; }
    void setRect(engine::Rect rect) { _rect = rect; }

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    template <class Recogniser>
    static Recogniser* createBounded(engine::Node* node, engine::Rect rect) {
        auto* recogniser = engine::create<Recogniser>();
        recogniser->initWithNodeRect(node, rect);
        return recogniser;
    }

private:
    engine::Weak<engine::Node> _targetNode;
    engine::Rect _rect;
};

// Reports a touch that ends near where it began.
class ZQGestureRecClick : public ZQGestureRecBounded {
public:
    struct Context : engine::Object {
        Context(engine::Point start, engine::Point location) : start(start), location(location) {}

        engine::Point start;    // Where the touch began, in the world.
        engine::Point location; // Where the touch ended, in the world.
    };

    static constexpr unsigned kDefaultTouchSize = 5;

    static ZQGestureRecClick* create(engine::Rect rect) { return create(nullptr, rect); }
    static ZQGestureRecClick* create(engine::Node* node, engine::Rect rect = {}) {
        return createBounded<ZQGestureRecClick>(node, rect);
    }

    // How far a touch may travel along each axis and still be a click.
    unsigned getTouchSize() const { return _touchSize; }
    void setTouchSize(unsigned touchSize) { _touchSize = touchSize; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    unsigned _touchSize = kDefaultTouchSize;
    bool _began = false;
    engine::Point _startLocation;
};

// Reports every step of a touch.
class ZQGestureRecDrag : public ZQGestureRecBounded {
public:
    enum class State { Began, Moved, Ended, Cancelled };

    struct Context : engine::Object {
        Context(State state, engine::Point location, engine::Point delta)
            : state(state), location(location), delta(delta) {}

        State state;
        engine::Point location; // In the world.
        engine::Point delta;    // Since the touch's previous position.
    };

    static ZQGestureRecDrag* create(engine::Rect rect) { return create(nullptr, rect); }
    static ZQGestureRecDrag* create(engine::Node* node, engine::Rect rect = {}) {
        return createBounded<ZQGestureRecDrag>(node, rect);
    }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { report(State::Moved, touch); }
    void onTouchCancelled(const engine::Touch& touch) override { report(State::Cancelled, touch); }
    void onTouchEnded(const engine::Touch& touch) override { report(State::Ended, touch); }

private:
    void report(State state, const engine::Touch& touch);

    bool _tracking = false;
};

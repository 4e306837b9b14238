#pragma once

#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that can take touches and keys. It starts as large as the window, is placed by its lower-left
// corner whatever its anchor, and scales about its anchor, at first its centre.
class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    Layer();

    // While enabled and on the stage, the layer is registered with the touch dispatcher.
    void enableTouch(int priority = 0, Swallow swallow = Swallow::Yes);
    void disableTouch();

    // While enabled and on the stage, the layer is registered with the key dispatcher.
    void setKeysEnabled(bool enabled);

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    struct TouchMode {
        int priority;
        Swallow swallow;
    };

    std::optional<TouchMode> touchMode_;
    bool keysEnabled_ = false;
};

// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = colors::kTransparent);

protected:
    void draw(Canvas& canvas, const Transform& transform) override;
};

// Keeps several layers and has one of them as its child, at first the first.
class LayerMultiplex : public Layer {
public:
    explicit LayerMultiplex(const std::vector<Node*>& layers);

    // The shown layer leaves the stage and is cleaned up, then the chosen one enters. Choosing the shown
    // layer, or an index out of range, changes nothing.
    void switchTo(std::size_t index);

private:
    Array<Node> layers_;
    std::size_t shownIndex_ = 0;
};

} // namespace engine

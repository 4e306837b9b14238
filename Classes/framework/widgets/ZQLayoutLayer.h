#pragma once

#include "engine/scene/Layer.h"

// A layer without a size that lines its children up in the order of appending. Removing a child leaves a gap.
class ZQLayoutLayer : public engine::Layer {
public:
    // `spacing` lies before the node. A scaled node needs its size given.
    void appendChild(engine::Node* node, float spacing) { appendChild(node, spacing, node->contentSize()); }
    void appendChild(engine::Node* node, float spacing, engine::Size size);

protected:
    ZQLayoutLayer() { setContentSize({}); }

private:
    // Places the node beyond the cursor, and gives the cursor's new position.
    virtual float placeAfter(float cursor, engine::Node* node, float spacing, engine::Size size) const = 0;

    float _cursor = 0;
};

// From its origin to the right. The children keep their y.
class ZQLayoutLayerHorizon : public ZQLayoutLayer {
public:
    static ZQLayoutLayerHorizon* create() { return engine::create<ZQLayoutLayerHorizon>(); }

private:
    float placeAfter(float cursor, engine::Node* node, float spacing, engine::Size size) const override;
};

// From its origin downwards. The children keep their x.
class ZQLayoutLayerVertical : public ZQLayoutLayer {
public:
    static ZQLayoutLayerVertical* create() { return engine::create<ZQLayoutLayerVertical>(); }

private:
    float placeAfter(float cursor, engine::Node* node, float spacing, engine::Size size) const override;
};

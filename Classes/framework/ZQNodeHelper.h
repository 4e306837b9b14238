#pragma once

#include "engine/scene/Node.h"

#include <functional>

// Measures and scales nodes.
class ZQNodeHelper {
public:
    // Replaces the node's scale so that its content shows at this size. The content must have an area.
    static void scaleNodeToSize(engine::Node* node, engine::Size size);

    // The centre of the content, in the node's own space and in the world.
    static engine::Point nodeCenter(const engine::Node* node) { return node->contentSize().center(); }
    static engine::Point nodeWorldCenter(const engine::Node* node) { return node->toWorld(nodeCenter(node)); }

    // The bounding box in the parent's space.
    static engine::Rect nodeRect(const engine::Node* node) { return node->boundingBox(); }
    // That box, moved to where the content's lower-left corner is in the world.
    static engine::Rect nodeWorldRect(const engine::Node* node) {
        return {node->toWorld({}), nodeRect(node).size};
    }

    // Visits every descendant, each before its own children.
    static void iterateAllChild(engine::Node* node, const std::function<void(engine::Node*)>& visit);
};

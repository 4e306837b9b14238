#pragma once

#include "engine/scene/Node.h"

// Grows a rectangle over several nodes. The first node is measured in the world and the others in their
// parent's space, so this is for the children of an unscaled parent at the world's origin.
class ZQGeomHelper {
public:
    // A null node ends the list.
    static engine::Rect calcBoundRectWithNodes(const engine::Array<engine::Node>& nodes);
    template <class... More>
    static engine::Rect calcBoundRectWithNodes(engine::Node* first, More... more) {
        return boundRect(first, {more...});
    }

    // Takes no account of the node's scale or rotation.
    static void boundRectAddNode(engine::Rect& rect, const engine::Node* node);

private:
    static engine::Rect boundRect(const engine::Node* first, const engine::Array<engine::Node>& more);
};

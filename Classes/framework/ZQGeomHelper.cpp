/*
 * Starts from the first node's world rectangle and unites it with each later node's box until a
 * null ends the list.
 */
#include "framework/ZQGeomHelper.h"

#include "framework/ZQNodeHelper.h"

using namespace engine;

Rect ZQGeomHelper::calcBoundRectWithNodes(const Array<Node>& nodes) {
    return nodes.empty() ? Rect{} : boundRect(nodes.front(), nodes);
}

void ZQGeomHelper::boundRectAddNode(Rect& rect, const Node* node) {
    const Size size = node->contentSize();
    // The corner is the position less the anchor's share of the size: position (100, 50), size 40
    // by 20 and anchor (0.5, 0.5) give (80, 40).
    rect = rect.united({node->position() - size.at(node->anchor().x, node->anchor().y), size});
}

Rect ZQGeomHelper::boundRect(const Node* first, const Array<Node>& more) {
    Rect rect = first ? ZQNodeHelper::nodeWorldRect(first) : Rect{};
    for (const Node* node : more) {
        if (!node)
            break;
        boundRectAddNode(rect, node);
    }
    return rect;
}

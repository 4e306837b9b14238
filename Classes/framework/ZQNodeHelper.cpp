/*
 * Derives a node's scale from its content size and walks the tree below a node depth first.
 */
#include "framework/ZQNodeHelper.h"

#include "framework/ZQLog.h"

using namespace engine;

void ZQNodeHelper::scaleNodeToSize(Node* node, Size size) {
    const Size content = node->contentSize();
    // Guards the divisions; on failure the scale stays as it was. Content of 50 by 20 shown at 100
    // by 10 gets the scale (2, 0.5).
    if (ZQAssert(content.width != 0 && content.height != 0))
        node->setScale(size.width / content.width, size.height / content.height);
}

void ZQNodeHelper::iterateAllChild(Node* node, const std::function<void(Node*)>& visit) {
    const Array<Node> children = node->children(); // A visit may change the list.
    for (Node* child : children) {
        visit(child);
        iterateAllChild(child, visit);
    }
}

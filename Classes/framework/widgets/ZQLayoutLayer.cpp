#include "framework/widgets/ZQLayoutLayer.h"

using namespace engine;

void ZQLayoutLayer::appendChild(Node* node, float spacing, Size size) {
    _cursor = placeAfter(_cursor, node, spacing, size);
    addChild(node);
}

float ZQLayoutLayerHorizon::placeAfter(float cursor, Node* node, float spacing, Size size) const {
    const float left = cursor + spacing;
    node->setX(left + size.width * node->anchor().x);
    return left + size.width;
}

float ZQLayoutLayerVertical::placeAfter(float cursor, Node* node, float spacing, Size size) const {
    const float bottom = cursor - spacing - size.height;
    node->setY(bottom + size.height * node->anchor().y);
    return bottom;
}

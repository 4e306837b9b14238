#pragma once

#include "engine/scene/Sprite.h"

class ZQSpriteRendered;

// Renders a sprite, with its children, into a new sprite of its size. The sprites given must be at (0, 0),
// and are left as they were.
class ZQRenderHelper {
public:
    // The colour is laid over the picture as strongly as its alpha says. The picture keeps its shape.
    static engine::Sprite* renderColoredSprite(engine::Sprite* sprite, engine::Color color);
    // Draws the sprite and then the mask, each with its blend.
    static ZQSpriteRendered* renderMaskedSprite(engine::Sprite* sprite, engine::Sprite* mask,
                                                engine::Blend spriteBlend, engine::Blend maskBlend);
};

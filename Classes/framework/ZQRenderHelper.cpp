/*
 * Draws two layers into an off-screen texture of the sprite's size and makes a new sprite from the
 * outcome. Both public methods paint the picture first, because the blend of the second layer can
 * depend on what is already there.
 */
#include "framework/ZQRenderHelper.h"

#include "framework/widgets/ZQSpriteRendered.h"

using namespace engine;

namespace {

// Leaves alpha as it is, and weighs the colour drawn by the alpha that is already there.
constexpr Blend kOverOpaqueParts{BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha};

void paintFromCorner(RenderTexture& target, Sprite& sprite, Blend blend) {
    const Point ownAnchor = sprite.anchor();
    const Blend ownBlend = sprite.blend();
    // With the anchor in its corner, a sprite at (0, 0) starts at the texture's corner and is not
    // cut off.
    sprite.setAnchor(anchor::kBottomLeft);
    sprite.setBlend(blend);
    target.paint(sprite);
    sprite.setAnchor(ownAnchor);
    sprite.setBlend(ownBlend);
}

} // namespace

Sprite* ZQRenderHelper::renderColoredSprite(Sprite* sprite, Color color) {
    const auto fill = makeRef<RenderTexture>(sprite->contentSize());
    fill->clear(color);

    const auto result = makeRef<RenderTexture>(sprite->contentSize());
    paintFromCorner(*result, *sprite, sprite->blend());
    // A colour of alpha 0.5 over a pixel of alpha 0.8 leaves 0.5 * 0.8 + 0.8 * (1 - 0.5) = 0.8,
    // and a pixel of alpha 0 takes no colour.
    paintFromCorner(*result, *fill->sprite(), kOverOpaqueParts);
    return create<Sprite>(result->texture());
}

ZQSpriteRendered* ZQRenderHelper::renderMaskedSprite(Sprite* sprite, Sprite* mask, Blend spriteBlend,
                                                     Blend maskBlend) {
    const auto result = makeRef<RenderTexture>(sprite->contentSize());
    paintFromCorner(*result, *sprite, spriteBlend);
    paintFromCorner(*result, *mask, maskBlend);
    return ZQSpriteRendered::create(result);
}

#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An off-screen picture that nodes are painted into. It starts transparent, is upright (never flipped)
// and needs no window until it is shown.
class RenderTexture : public Node {
public:
    // Width and height are cut to whole points.
    explicit RenderTexture(Size size);

    // Sets every pixel to exactly these four values; the colour is not multiplied by its alpha.
    void clear(Color color);
    // Paints the node with its children, as they are now, where the node's own position puts it.
    void paint(Node& node);

    // What has been painted so far. Later painting does not change a texture already handed out.
    Texture* texture() const { return sprite_->texture(); }
    // The child that shows the picture. It covers the content, with its anchor at the lower left.
    Sprite* sprite() const { return sprite_; }

private:
    void publish();

    Canvas canvas_;
    Ref<Sprite> sprite_;
};

} // namespace engine

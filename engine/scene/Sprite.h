#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Its content size is that of the picture last given.
class Sprite : public Node {
public:
    // No picture and no size.
    Sprite();
    // A picture file of the assets. A missing one is logged and shown as a placeholder.
    explicit Sprite(std::string_view file);
    explicit Sprite(Texture* texture);
    // A frame of a sheet: create<Sprite>(spriteFrame("card.png")).
    explicit Sprite(SpriteFrame* frame);

    // These keep the anchor, the position and the scale.
    void setPicture(std::string_view file);
    void setTexture(Texture* texture);
    void setFrame(SpriteFrame* frame);

    // Null without a picture.
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    // The name of the frame or file shown; empty for a rendered picture or none.
    std::string_view pictureName() const { return frame_ ? frame_->name() : std::string_view{}; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    Ref<SpriteFrame> frame_;
    Blend blend_;
};

} // namespace engine

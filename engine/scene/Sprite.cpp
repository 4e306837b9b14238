/*
 * Files, textures and frames all end up in setFrame(), which keeps the content size in step with
 * the picture. draw() maps the frame's rectangle onto the content rectangle.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

Sprite::Sprite(std::string_view file) : Sprite() {
    setPicture(file);
}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

void Sprite::setPicture(std::string_view file) {
    setTexture(TextureCache::shared().texture(file));
}

void Sprite::setTexture(Texture* texture) {
    // A plain texture gets a frame of its own; null removes the picture, and the size becomes
    // zero.
    setFrame(texture ? makeRef<SpriteFrame>(texture) : Ref<SpriteFrame>());
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->rect().size : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& transform) {
    if (frame_)
        canvas.draw(*frame_->texture(), frame_->rect(), contentRect(), transform, tint(), blend_);
}

} // namespace engine

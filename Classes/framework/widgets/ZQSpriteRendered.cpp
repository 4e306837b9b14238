/*
 * Draws a render texture through the sprite itself: init holds it as a hidden child and
 * reloadTexture points the sprite at its texture. The foreground notification repeats that reload
 * and logs a failure, which means that no render texture has been set.
 */
#include "framework/widgets/ZQSpriteRendered.h"

#include "engine/core/Notifications.h"
#include "framework/ZQLog.h"

using namespace engine;

ZQSpriteRendered* ZQSpriteRendered::create(RenderTexture* renderTexture) {
    auto* sprite = engine::create<ZQSpriteRendered>();
    return sprite->init(renderTexture) ? sprite : nullptr;
}

ZQSpriteRendered::ZQSpriteRendered() {
    notifications::subscribe(this, notifications::kCameToForeground,
                             [this](Object* notification) { onBackForeground(notification); });
}

bool ZQSpriteRendered::init(RenderTexture* renderTexture) {
    if (!ZQAssert(renderTexture))
        return false;
    // An earlier render texture leaves before the member is overwritten, or it would stay a child.
    removeChild(_renderTexture);
    _renderTexture = addChild(renderTexture, {.visible = false});
    return reloadTexture();
}

bool ZQSpriteRendered::reloadTexture() {
    if (!_renderTexture)
        return false;
    setTexture(_renderTexture->texture());
    return true;
}

void ZQSpriteRendered::onBackForeground(Object*) {
    if (!reloadTexture())
        ZQLog::error("restore from render texture failed.");
}

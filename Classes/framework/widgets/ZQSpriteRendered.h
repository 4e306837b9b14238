#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

// Shows a snapshot of a render texture, and takes it anew each time the app returns to the foreground.
class ZQSpriteRendered : public engine::Sprite {
public:
    // Null without a render texture.
    static ZQSpriteRendered* create(engine::RenderTexture* renderTexture);

    ZQSpriteRendered();
    bool init(engine::RenderTexture* renderTexture);
    bool reloadTexture();
    void onBackForeground(engine::Object* notification);

private:
    engine::Ref<engine::RenderTexture> _renderTexture;
};

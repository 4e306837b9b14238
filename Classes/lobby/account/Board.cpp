/*
 * Puts the dimming and the board on the caller's layer, with the picture inside the half-size
 * face.
 */
#include "lobby/account/Board.h"

#include "engine/scene/Layer.h"
#include "framework/ZQLayoutHelper.h"

using namespace engine;

Board addBoard(Node* layer) {
    layer->add<ColorLayer>({}, Color{0, 0, 0, 170});
    auto* face = layer->add<Node>({.at = ZQLayoutHelper::winCenter(), .scale = 0.5f});
    return {face, face->add<Sprite>({}, "daily_reward_bg.png")};
}

#pragma once

#include "engine/scene/Layer.h"
#include "lobby/hall/HallScene.h"

class HallSceneGameAreaItem;
class STableToGet;

// The hall's rooms, read from the server anew each time the hall is shown.
class HallScene::GameAreaLayer : public engine::Layer {
public:
    static GameAreaLayer* create(HallScene* owner) { return engine::create<GameAreaLayer>(owner); }
    explicit GameAreaLayer(HallScene* owner) : owner(owner) {}

    // Opens the room's table, if the player has the coins for it.
    void onAreaTouched(const HallSceneGameAreaItem* sender);
    void onSetUpButtonTouch(engine::Object*) { openScene(SceneNames::kSetUp); }
    void onEnterBoxTouch(engine::Object*, bool) {}
    // Asks for the rooms once more if the last list did not come.
    void askAgainIfMissing();

protected:
    void onEnterStage() override;

private:
    void requestRooms();
    void showRooms(const STableToGet& list);

    HallScene* owner;
    bool listMissing = false;
};

#include "support/LobbyGame.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "lobby/shared/ProgressScene.h"

#include <gtest/gtest.h>

namespace support {

LobbyGame::LobbyGame(StageOptions options) : Game(options) {
    engine::Settings::shared().setBool("isFirstPlay", false);
}

void LobbyGame::reachHall(uint16_t serverPort) {
    launch(serverPort);
    finishTransition();
    settleOn(SceneNames::kHall);
}

void LobbyGame::enterRoom(int index) {
    tapPicture(engine::format("room_level%d.png", index + 1));
    finishTransition();
}

void LobbyGame::settleOn(std::string_view scene) {
    ASSERT_TRUE(waitUntil([&] { return sceneName() == scene; })) << "still on " << sceneName();
    finishTransition();
    ASSERT_TRUE(waitUntil([] { return !ProgressScene::shown(); })) << testing::PrintToString(texts());
}

void LobbyGame::awaitText(std::string_view text) {
    ASSERT_TRUE(waitUntil([&] { return findLabel(text) != nullptr; }))
        << text << " is not among " << testing::PrintToString(texts());
}

void LobbyGame::visitBackground() {
    engine::Scene* const shown = scene();
    enterBackground();
    enterForeground();
    step();
    ASSERT_TRUE(advanceUntil([&] { return engine::Director::shared().runningScene() == shown; }));
    finishTransition();
}

} // namespace support

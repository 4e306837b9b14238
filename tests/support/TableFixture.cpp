/*
 * Opens the table scene through the scene manager, on top of a lobby without content, and gives
 * tests the waits between the stages of a game. The constructor must register both scenes before
 * it runs the first; after that a test pushes the table, waits for it and acts through the player.
 */
#include "support/TableFixture.h"

#include "engine/scene/Director.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQSceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace support {
namespace {

class EmptyLobby : public ZQSceneProtocol {
public:
    Scene* transition(bool) override { return this; }
    String* name() override { return create<String>(SceneNames::kHall); }
};

} // namespace

TableFixture::TableFixture(StageOptions options) : stage(options) {
    ZQSceneManager::shared()->setFactory(
        ZQSceneFactory::create({ZQSceneFactory::entry<EmptyLobby>(SceneNames::kHall),
                                ZQSceneFactory::entry<RoomScene>(SceneNames::kRoom)}));
    ZQSceneManager::shared()->runWithSceneName(SceneNames::kHall);
    ZQKeypadDispatcher::shared()->startDispatch();
    stage.finishTransition();
}

RoomScene* TableFixture::pushTable(Object* context) {
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kRoom, context);
    // The cast relies on the factory above, which makes a RoomScene for kRoom. At this point
    // table() may still give null, since it looks at the director's running scene.
    return static_cast<RoomScene*>(ZQSceneManager::shared()->currentScene());
}

RoomScene* TableFixture::pushTable(int mode, int baseCoins, float commission, int roomIndex) {
    return pushTable(create<RoomScene::Context>(mode, baseCoins, commission, roomIndex));
}

void TableFixture::waitForTable() {
    ASSERT_TRUE(stage.advanceUntil([this] { return table() && table()->handLayersReady; }));
}

void TableFixture::pressWhenShown(std::string_view button) {
    ASSERT_TRUE(stage.advanceUntil([&] { return player.canPress(button); }, patience)) << button;
    player.press(button);
}

void TableFixture::waitForResult() {
    ASSERT_TRUE(stage.advanceUntil([this] { return player.seesResult(); }, patience));
}

bool TableFixture::waitForLobby() {
    // The table may be gone while the change of scenes is still under way, so both are checked.
    return stage.advanceUntil([this] { return !table() && !Director::shared().isChangingScene(); }, 5);
}

} // namespace support

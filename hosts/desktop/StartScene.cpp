#include "hosts/desktop/StartScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/ZQSceneManager.h"
#include "lobby/shared/ProgressScene.h"
#include "room/RoomScene.h"

using namespace engine;

namespace desktop {
namespace {

bool isHallAtRest() {
    return ZQSceneManager::shared()->isCurrentSceneEqualTo(SceneNames::kHall) &&
           !Director::shared().isChangingScene() && !ProgressScene::shown();
}

Object* contextFor(std::string_view sceneName) {
    if (sceneName == SceneNames::kLoading)
        return create<String>(SceneNames::kHall);
    if (sceneName != SceneNames::kRoom)
        return nullptr;
    return create<RoomScene::Context>(RoomScene::SinglePlayer);
}

} // namespace

void pushOnceInHall(std::string sceneName) {
    auto* name = create<String>(std::move(sceneName));
    Scheduler::shared().addFrameCall(name, 0, [name] {
        if (!isHallAtRest())
            return;
        ZQSceneManager::shared()->pushSceneWithNameAndContext(name->text(), contextFor(name->text()));
        Scheduler::shared().removeFrameCall(name);
    });
}

} // namespace desktop

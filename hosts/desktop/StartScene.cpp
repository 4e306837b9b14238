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
    return ZQSceneManager::shared()->isCurrentSceneEqualTo(SceneNames::Hall) &&
           !Director::shared().isChangingScene() && !ProgressScene::shown();
}

Object* contextFor(std::string_view sceneName) {
    if (sceneName == SceneNames::Loading)
        return create<String>(SceneNames::Hall);
    if (sceneName != SceneNames::Room)
        return nullptr;
    auto* context = create<RoomScene::Context>();
    context->mode = RoomScene::SinglePlayer;
    return context;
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

#include "framework/ZQSceneFactory.h"

#include "lobby/LogoScene.h"
#include "room/RoomScene.h"

// One row for each scene: entry<HallScene>(SceneName::Hall).
ZQSceneFactory* ZQSceneFactory::create() {
    return create(std::vector<Entry>{
        entry<LogoScene>(SceneName::Logo),
        entry<RoomScene>(SceneName::Room),
    });
}

#include "framework/ZQSceneFactory.h"

#include "lobby/LogoScene.h"

// One row for each scene: entry<HallScene>(SceneName::Hall).
ZQSceneFactory* ZQSceneFactory::create() {
    return create(std::vector<Entry>{
        entry<LogoScene>(SceneName::Logo),
    });
}

#include "framework/ZQSceneFactory.h"

// One row for each scene: entry<HallScene>(SceneName::Hall).
ZQSceneFactory* ZQSceneFactory::create() {
    return create(std::vector<Entry>{});
}

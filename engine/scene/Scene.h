#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of one screen: as large as the window, and placed like a layer.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine

/*
 * Takes the window's size once, when the scene is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(windowSize());
    setAnchor(anchor::kCenter);
    setPlacedByCorner(true);
}

} // namespace engine

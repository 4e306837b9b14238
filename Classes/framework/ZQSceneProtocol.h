#pragma once

#include "engine/scene/Scene.h"
#include "framework/ZQSceneNames.h"
#include "framework/ZQStateProtocol.h"

// The base of every screen: an engine scene that is also a state on ZQSceneManager's stack.
class ZQSceneProtocol : public engine::Scene, public ZQStateProtocol {
public:
    // What the director is given to show this scene. The flag is false when a pop brings the scene back.
    virtual engine::Scene* transition(bool forward) = 0;

    virtual void onDidEnterBackground() {}
    virtual void onWillEnterForeground() {}

    // True once the scene has been popped or replaced, although it is still seen during the transition.
    bool hasLeft() const { return _hasLeft; }

    // The scene and the state are one object with one count.
    void release() final { Scene::release(); }
    void retain() final { Scene::retain(); }
    engine::Object* autorelease() final { return Scene::autorelease(); }
    engine::Object* copy() const override { return Scene::copy(); }
    int retainCount() const final { return Scene::retainCount(); }
    bool isEqual(const engine::Object* other) const override { return Scene::isEqual(other); }

private:
    friend class ZQSceneManager;
    bool _hasLeft = false;
};

#pragma once

#include "engine/input/Touch.h"
#include "framework/ZQSceneFactory.h"
#include "framework/ZQStateMachine.h"

// The one place where the game changes screens. The scenes are told at once; the director shows the new top
// from its next frame. No touch begins between the request and the end of the transition.
class ZQSceneManager : private engine::TouchDelegate {
public:
    static ZQSceneManager* shared();
    ~ZQSceneManager() override;

    void setFactory(ZQSceneFactory* factory);

    void runWithSceneName(std::string_view name);
    void changeSceneWithNameAndContext(std::string_view name, engine::Object* context);
    void pushSceneWithNameAndContext(std::string_view name, engine::Object* context);
    // The bottom scene is never popped: popping it does nothing, and popping to a name that is not on the
    // stack stops there.
    void popSceneWithContext(engine::Object* context);
    void popToSceneWithContext(std::string_view name, engine::Object* context);

    // Null before the first scene runs.
    ZQSceneProtocol* currentScene() const;
    bool isCurrentSceneEqualTo(std::string_view name) const;
    std::size_t sceneCount() const { return _scenes.count(); }

    void notifyDidEnterBackground();
    void notifyWillEnterForeground();

private:
    bool onTouchBegan(const engine::Touch& touch) override;

    ZQSceneProtocol* createScene(std::string_view name) const;
    void popCurrentScene(engine::Object* context);
    void showCurrentScene(bool forward);
    void holdTouchesBack();

    ZQStateMachine _scenes;
    engine::Ref<ZQSceneFactory> _factory;
};

#pragma once

#include "engine/input/Keys.h"
#include "framework/ZQSceneProtocol.h"

// What the scenes of the lobby share: a name, a transition, and the back key, which is theirs while they are
// on top and pops them. A scene that is left loses its children. Overrides call the inherited operation.
class LobbyScene : public ZQSceneProtocol, public engine::KeyDelegate {
public:
    enum class Entrance { Fade, CrossFade };
    // When the scene takes the keys: as it is entered or resumed, or once it has been brought in.
    enum class Keys { AtOnce, AfterTransition, Never };

    struct Traits {
        std::string_view name;
        Entrance entrance;
        float seconds;
        Keys keys;
    };

    engine::String* name() override { return engine::create<engine::String>(traits.name); }
    engine::Scene* transition(bool) override;

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onStateResume(engine::String* from, engine::Object* context) override;
    void onStateSuspend(engine::String* to) override;
    void onStateLeave(engine::String* to) override;

    void onBackKey() override;

protected:
    explicit LobbyScene(const Traits& traits) : traits(traits) {}

    void onEnterTransitionEnd() override;

    // Each does nothing when it has been done already.
    void takeKeys();
    void releaseKeys();

private:
    Traits traits;
    bool holdsKeys = false;
};

// Pushes the scene of that name, with no context.
void openScene(std::string_view name);

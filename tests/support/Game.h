#pragma once

#include "framework/ZQSceneManager.h"
#include "support/RecordingHost.h"
#include "support/Stage.h"

#include <cstdint>

namespace support {

// A Stage that runs the real application, with the game's own scenes and a RecordingHost. Make one for each
// test. Start it with launch() to go through the logo, or let open() and connect() start it without.
class Game : public Stage {
public:
    // The empty scene at the bottom of the stack of a game that was started without the logo.
    static constexpr std::string_view kBlankScene = "BlankScene";

    explicit Game(StageOptions options = {});

    // Starts as the player would see it start. The logo will connect to this port of the loopback address.
    void launch(uint16_t serverPort);
    // Starts on the blank scene, with the dispatchers running as the logo leaves them. Does so only once.
    void start();
    // Connects the server proxy to this port of the loopback address, and waits until it is done.
    void connect(uint16_t serverPort);

    // Pushes the scene, lets its transition end and returns it. Fails the test if it is not then on top.
    template <class Scene = ZQSceneProtocol>
    Scene* open(std::string_view name, engine::Object* context = nullptr) {
        return dynamic_cast<Scene*>(push(name, context));
    }
    // Has the factory make a test's own scene under this name, in place of the game's if there is one.
    template <class Scene>
    void addScene(std::string_view name) {
        addScene(ZQSceneFactory::entry<Scene>(name));
    }

    // The name of the scene on top of the stack; empty if there is none.
    std::string sceneName() const;
    RecordingHost& host() { return RecordingHost::shared(); }

private:
    ZQSceneProtocol* push(std::string_view name, engine::Object* context);
    void addScene(ZQSceneFactory::Entry entry);
    void launchApplication();
    void installFactory();

    std::vector<ZQSceneFactory::Entry> _ownScenes;
    bool _started = false;
};

// A scene with nothing on it and no transition: a base for the scenes of tests.
class BlankScene : public ZQSceneProtocol {
public:
    engine::String* name() override { return engine::create<engine::String>(Game::kBlankScene); }
    engine::Scene* transition(bool) override { return this; }
};

} // namespace support

#include "support/Game.h"

#include "app/DidudOrurezadApp.h"
#include "common/UserData.h"
#include "framework/ZQErrorDispatcher.h"
#include "framework/ZQKeypadDispatcher.h"
#include "server/ZQNetError.h"
#include "server/ZQProtoDispatcher.h"
#include "server/ZQServerProxy.h"

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Nothing listens here. The usual port might belong to a server that the developer has running.
constexpr uint16_t kClosedPort = 1;

class ExtendedFactory : public ZQSceneFactory {
public:
    using ZQSceneFactory::ZQSceneFactory;

    ZQSceneProtocol* createSceneByName(std::string_view name) override {
        ZQSceneProtocol* own = ZQSceneFactory::createSceneByName(name);
        return own ? own : _game->createSceneByName(name);
    }

private:
    engine::Ref<ZQSceneFactory> _game = ZQSceneFactory::create();
};

void useServer(uint16_t port) {
    UserData::datashared()->serverAddress = kLoopback;
    UserData::datashared()->serverPort = port;
}

} // namespace

Game::Game(StageOptions options) : Stage(options) {
    host() = {};
    UserData::setRefreshUserDataFlag(false);
    useServer(kClosedPort);
    addScene<BlankScene>(kBlankScene);
}

void Game::launch(uint16_t serverPort) {
    useServer(serverPort);
    launchApplication();
    step();
}

void Game::start() {
    if (_started)
        return;
    launchApplication();

    // The logo is replaced before its first frame, so it never connects.
    ZQSceneManager::shared()->changeSceneWithNameAndContext(kBlankScene, nullptr);
    ZQProtoDispatcher::shared()->startDispatch();
    ZQErrorDispatcher::shared()->startDispatch();
    ZQKeypadDispatcher::shared()->startDispatch();
    finishTransition();
}

void Game::connect(uint16_t serverPort) {
    start();
    useServer(serverPort);
    const auto done = std::make_shared<bool>();
    ZQServerProxy::shared()->connect(kLoopback, serverPort, [done](ZQNetError* error) {
        EXPECT_EQ(error, nullptr) << "the connection failed";
        *done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return *done; }));
}

ZQSceneProtocol* Game::push(std::string_view name, engine::Object* context) {
    const engine::Ref<engine::Object> held = context; // Starting ends a frame.
    start();
    ZQSceneManager::shared()->pushSceneWithNameAndContext(name, context);
    finishTransition();
    EXPECT_EQ(sceneName(), name);
    return ZQSceneManager::shared()->currentScene();
}

std::string Game::sceneName() const {
    ZQSceneProtocol* scene = ZQSceneManager::shared()->currentScene();
    return scene ? scene->name()->text() : std::string();
}

void Game::addScene(ZQSceneFactory::Entry entry) {
    _ownScenes.push_back(std::move(entry));
    installFactory();
}

void Game::launchApplication() {
    _started = true;
    EXPECT_TRUE(DidudOrurezadApp::shared()->launch());
    installFactory();
}

void Game::installFactory() {
    ZQSceneManager::shared()->setFactory(engine::create<ExtendedFactory>(_ownScenes));
}

} // namespace support

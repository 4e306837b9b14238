#include "hosts/desktop/DesktopHost.h"

#include "app/DidudOrurezadApp.h"
#include "common/UserData.h"
#include "engine/app/View.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "framework/ZQCheck.h"
#include "hosts/desktop/DataFolder.h"
#include "hosts/desktop/DeviceIdentity.h"
#include "hosts/desktop/StartScene.h"
#include "practice_server/PracticeServer.h"

namespace desktop {
namespace {

constexpr const char* kWindowTitle = "斗地主 Dou Dizhu  ·  Esc 返回 (Esc goes back)";
constexpr const char* kWindowIcon = "room_hud_landlord.png";

DesktopHost* currentHost = nullptr;

void useServer(const ServerAddress& server) {
    UserData* user = UserData::datashared();
    user->serverAddress = server.address;
    user->serverPort = server.port.value_or(UserData::kDefaultServerPort);
}

} // namespace

DesktopHost::DesktopHost(const Options& options) {
    if (options.dataDir) {
        engine::files::setDataDirectory(*options.dataDir);
        engine::Settings::shared().reload();
    }
    prepareDataFolder(engine::files::dataDirectory());
    _deviceId = loadOrCreateDeviceId(engine::files::dataDirectory());
    if (options.server) {
        useServer(*options.server);
    } else {
        // On any free port, so that a second copy of the game runs its own server over the same accounts.
        const practice::Config config{.dataDir = engine::files::dataDirectory()};
        _practiceServer = std::make_unique<practice::PracticeServer>(config);
        useServer({config.address, _practiceServer->port()});
    }
    if (options.scene)
        pushOnceInHall(*options.scene);
    currentHost = this;
}

DesktopHost::~DesktopHost() {
    currentHost = nullptr;
}

DesktopHost& DesktopHost::current() {
    ZQCheck(currentHost);
    return *currentHost;
}

int DesktopHost::run() {
    engine::View::shared().setTitle(kWindowTitle);
    engine::View::shared().setIcon(kWindowIcon);
    return DidudOrurezadApp::shared()->run();
}

} // namespace desktop

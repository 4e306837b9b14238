#include "hosts/desktop/DesktopHost.h"

#include "app/DidudOrurezadApp.h"
#include "common/UserData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "framework/ZQCheck.h"
#include "framework/widgets/CustomUIHelper.h"
#include "hosts/desktop/DeviceIdentity.h"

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
    _deviceId = loadOrCreateDeviceId(engine::files::dataDirectory());
    if (options.server)
        useServer(*options.server);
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

void DesktopHost::declineService(const std::string& service) const {
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        CustomUIHelper::defaultDialog("这里暂不提供" + service)->presentOnNode(scene);
}

} // namespace desktop

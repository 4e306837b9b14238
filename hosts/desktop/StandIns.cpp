#include "hosts/desktop/StandIns.h"

#include "app/ZQResumeScene.h"
#include "common/UserData.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "framework/ZQLog.h"
#include "lobby/shared/Dialogs.h"
#include "practice_server/PracticeServer.h"

namespace desktop {
namespace {

void tell(const std::string& text) {
    if (engine::Scene* scene = engine::Director::shared().runningScene())
        showMessage(scene, text);
}

} // namespace

StandIns::StandIns(practice::PracticeServer* server, std::string identity)
    : _server(server), _identity(std::move(identity)) {}

void StandIns::rename(const std::string& nickname) const {
    changeAccount("改名", [&] { return _server->rename(_identity, nickname); });
}

void StandIns::earn() const {
    const auto coins = credit("赚金币", [&] { return _server->grantPracticeCoins(_identity); });
    if (!coins)
        return;
    tell(engine::format("已领取 %d 练习金币", *coins));
    // The hall reads the flag on entering the stage, as it does when the phone app's page closes. Without
    // this it would go on refusing rooms by the old coins.
    ResumeScene::shared()->present();
}

void StandIns::buy(float yuan) const {
    if (const auto coins = credit("购买", [&] { return _server->creditGoods(_identity, yuan); }))
        tell(engine::format("%d 练习金币已到账\n没有收取任何费用", *coins));
}

void StandIns::decline(const std::string& service) {
    tell("这里暂不提供" + service);
}

std::optional<int> StandIns::credit(const std::string& service,
                                    const std::function<std::optional<int>()>& grant) const {
    std::optional<int> coins;
    changeAccount(service, [&] {
        coins = grant();
        return coins.has_value();
    });
    return coins;
}

bool StandIns::changeAccount(const std::string& service, const std::function<bool()>& change) const {
    if (!_server) {
        decline(service);
        return false;
    }
    try {
        if (change()) {
            UserData::setRefreshUserDataFlag(true);
            return true;
        }
    } catch (const std::runtime_error& error) {
        ZQLog::error("cannot change the account: %s", error.what());
    }
    tell(service + "没有成功");
    return false;
}

} // namespace desktop

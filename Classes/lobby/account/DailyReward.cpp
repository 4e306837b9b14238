/*
 * Asks for the reward, turns each kind of refusal into a dialog, and on a grant credits the record
 * before showing it.
 */
#include "lobby/account/DailyReward.h"

#include "common/UserData.h"
#include "lobby/account/LoginScene.h"
#include "lobby/account/PurseLayer.h"
#include "lobby/shared/Waiting.h"
#include "room/Requests.h"

#include <algorithm>
#include <limits>

namespace {

void credit(std::uint32_t days) {
    constexpr std::uint64_t kMostCoins = std::numeric_limits<std::uint32_t>::max();
    UerInformation* player = UserData::datashared()->getInformation();
    // dailyReward makes the sum 64-bit, so it is cut at the 32-bit maximum instead of wrapping to
    // a small balance; day 3 adds 600.
    player->set_ibean(static_cast<std::uint32_t>(std::min(player->ibean() + dailyReward(days), kMostCoins)));
    LoginScene::setLogindays(days);
    PurseLayer::setLoginDays(days);
}

} // namespace

void requestDailyReward(engine::Node* scene, RefusalDialog showRefusal, std::function<void()> onGranted) {
    const auto onReply = [=](const ZQNetError* error, const SGetDayMoney* reply) {
        if (error)
            return showRefusal(scene, "已断开连接！");
        if (!reply)
            return showRefusal(scene, "领取失败！");
        if (reply->isget())
            return showRefusal(scene, "今天的奖励已经被领取！");
        // Comes first, since it sets the day count before a purse layer is created and the balance
        // before onGranted runs.
        credit(reply->idaynum());
        PurseLayer::create()->addPurseLayerInNode(scene);
        onGranted();
    };
    askServer<SGetDayMoney>({scene}, signedRequest<CGetDayMoney>(), onReply);
}

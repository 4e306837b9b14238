/*
 * Fetches the hall's rooms and turns them into buttons that open tables. Coming onto the stage
 * clears the old buttons and, unless signInOnUnsignedConnection() steps in, sends a request; the
 * reply goes to showRooms(), while a missing one sets listMissing for askAgainIfMissing() to act
 * on. A touched button is checked against the player's coins before the room scene is pushed with
 * that room's terms.
 */
#include "lobby/hall/GameAreaLayer.h"

#include "common/UserData.h"
#include "framework/ZQSceneManager.h"
#include "lobby/hall/HallSceneGameAreaItem.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/Waiting.h"
#include "room/Requests.h"
#include "room/RoomScene.h"

#include <array>

using namespace engine;

namespace {

constexpr float kListTimeout = 10;
// One x for each button; the number of columns also caps the rooms shown.
constexpr std::array kRoomColumns{130, 310, 490, 670};
constexpr int kButtonY = 265;
constexpr int kPlateY = 135;

void addEntryPlate(Node* layer, Point center, std::uint32_t coins) {
    auto* plate = layer->add<Sprite>({.at = center}, "hall_room_enterLimit_bg.png");
    plate->add<Label>({.at = {60, 17}, .color = colors::kYellow}, format("准入金:%u", coins), 18);
}

} // namespace

void HallScene::GameAreaLayer::onEnterStage() {
    removeAllChildren();
    Layer::onEnterStage();
    if (owner->signInOnUnsignedConnection())
        return;
    requestRooms();
}

void HallScene::GameAreaLayer::requestRooms() {
    // Cleared before asking, so askAgainIfMissing() sends nothing more while this request is
    // pending.
    listMissing = false;
    askServer<STableToGet>({this, "正在读取大厅信息", kListTimeout}, signedRequest<CInHall>(),
                           [this](ZQNetError*, const STableToGet* list) {
                               if (list)
                                   return showRooms(*list);
                               listMissing = true;
                               owner->reportInterruption();
                           });
}

void HallScene::GameAreaLayer::askAgainIfMissing() {
    // Off the stage there is no need to ask, as the next onEnterStage() sees to the list.
    if (listMissing && isOnStage())
        requestRooms();
}

void HallScene::GameAreaLayer::showRooms(const STableToGet& list) {
    // The request of an earlier visit may have been answered first.
    removeAllChildren();

    std::vector<MenuItem*> buttons;
    for (const auto& room : list.rooms()) {
        const auto index = static_cast<std::uint32_t>(buttons.size());
        // With four columns, a fifth room would have index 4, which ends the loop.
        if (index == kRoomColumns.size())
            break;
        // Here ionlinenum() serves as the entry coins, both on the plate and in the button.
        addEntryPlate(this, {kRoomColumns[index], kPlateY}, room.ionlinenum());

        auto* button = HallSceneGameAreaItem::create2(index, room.ionlinenum(), room.ioverride());
        button->commission = room.has_commission() ? room.commission() : 0;
        button->setPosition({kRoomColumns[index], kButtonY});
        button->setHandler([this, button] { onAreaTouched(button); });
        buttons.push_back(button);
    }
    add<Menu>({.at = {0, 0}}, buttons);
}

void HallScene::GameAreaLayer::onAreaTouched(const HallSceneGameAreaItem* sender) {
    // Exactly the entry amount is enough: where 1000 is asked, 1000 coins get in and 999 bring up
    // the dialog.
    if (UserData::datashared()->getInformation()->ibean() < sender->getEnterCoins()) {
        auto* dialog = CustomUIHelper::defaultDialog("您的金币余额不足，无法进入该房间");
        dialog->autoResize(kCompactDialog, {});
        return dialog->presentOnNode(owner);
    }

    auto* context =
        engine::create<RoomScene::Context>(RoomScene::Online, static_cast<int>(sender->getBaseCoins()),
                                           sender->commission, static_cast<int>(sender->getIndex()));
    ZQSceneManager::shared()->pushSceneWithNameAndContext(SceneNames::kRoom, context);
}

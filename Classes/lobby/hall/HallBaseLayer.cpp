/*
 * Draws the hall's background, labels and dock, and governs the player and notice panels. Opening
 * a panel hides the rooms and the dock, and a touch outside the panels closes them and brings both
 * back. The panels are children of the owning HallScene, so the rebuild in onEnterStage() does not
 * remove them. The player's record and the notices live in UserData: replies are stored there
 * first, and labels and panels are filled from it.
 */
#include "lobby/hall/HallBaseLayer.h"

#include "common/HostBridge.h"
#include "common/RoomCardSound.h"
#include "common/UserData.h"
#include "engine/ui/TextInput.h"
#include "lobby/account/DailyReward.h"
#include "lobby/hall/GameAreaLayer.h"
#include "lobby/hall/HallPanels.h"
#include "lobby/shared/Buttons.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shared/Photos.h"
#include "lobby/shared/Waiting.h"
#include "room/Requests.h"

using namespace engine;

namespace {

constexpr int kPlayerPanelZ = 100;
constexpr float kPlayerTimeout = 10;
constexpr float kLabelFontSize = 35;
constexpr Color kDockPressed{80, 80, 40, 50};

} // namespace

HallScene::BaseLayer::BaseLayer(HallScene* owner) : owner(owner) {
    enableTouch(0, Swallow::Yes);
}

HallScene::BaseLayer::~BaseLayer() = default;

void HallScene::BaseLayer::onEnterStage() {
    // The labels and the dock are built anew below, so coinLabel and dockMenu must not be used
    // until addLabels() and addDock() have run.
    removeAllChildren();
    Layer::onEnterStage();

    add<Sprite>({.anchor = anchor::kBottomLeft}, "hall_bg.jpg");
    addLabels();
    addDock();
    // After a return from the background the notices are still open, and the player panel is gone.
    showRoomsAndDock(!hasOpenPanel());

    RoomCardSound::GetCardSound()->startBackgroundMusic();
    // Asked for only while none is stored; if no reply comes, the next entry to the stage tries
    // again.
    if (!UserData::datashared()->getNotice())
        requestNotices();
}

// Both lie below the window: the player panel is where the player reads these.
void HallScene::BaseLayer::addLabels() {
    const UerInformation* player = UserData::datashared()->getInformation();
    add<Label>({.at = {180, -60}, .anchor = anchor::kTopLeft}, player->uname(), kLabelFontSize);
    coinLabel = add<Label>({.at = {180, -116}, .anchor = anchor::kTopLeft, .color = Color{255, 127, 0}},
                           std::to_string(player->ibean()), kLabelFontSize);
}

void HallScene::BaseLayer::addDock() {
    struct DockButton {
        const char* picture;
        Point center;
        void (BaseLayer::*handler)(Object*);
    };
    // The handlers are member pointers. std::bind_front below supplies the layer, which leaves a
    // callable that takes the sender alone.
    static constexpr DockButton kDock[]{
        {"hall_dock_market.png", {600, 420}, &BaseLayer::onMarketTouched},
        {"hall_dock_QHF.png", {600, 60}, &BaseLayer::onStartExchangeTouched},
        {"hall_dock_userInfo.png", {400, 60}, &BaseLayer::onUserInformationTouched},
        {"hall_dock_ZJB.png", {200, 60}, &BaseLayer::onStartEarnTouched},
        {"hall_dock_notice.png", {700, 420}, &BaseLayer::onNoticeTouched},
        {"hall_dock_help.png", {110, 420}, &BaseLayer::onHelpTouched},
    };

    dockMenu = add<Menu>({.at = {0, 0}, .anchor = anchor::kBottomLeft});
    for (const auto& [picture, center, handler] : kDock)
        dockMenu->addChild(dimmingButton(picture, std::bind_front(handler, this), kDockPressed),
                           {.at = center});
}

void HallScene::BaseLayer::requestNotices() {
    // The reply only goes into UserData; onNoticeTouched() picks it up from there when the panel
    // is next opened.
    askServer<SNotice>({this}, signedRequest<CNotice>(), [](ZQNetError*, const SNotice* notice) {
        if (notice)
            UserData::datashared()->setNotice(*notice);
    });
}

void HallScene::BaseLayer::onStartEarnTouched(Object*) {
    startEarn();
}

void HallScene::BaseLayer::onStartExchangeTouched(Object*) {
    startExchange();
}

void HallScene::BaseLayer::onUserInformationTouched(Object*) {
    // This also hides an open notice panel, so that the two are not up together.
    hidePanels();
    showRoomsAndDock(false);
    // A panel that was merely hidden is shown again with no request. Otherwise a set refresh flag
    // leads to SyncData(), and without one requestPlayer() fetches the record.
    if (playerPanel)
        playerPanel->setVisible(true);
    else if (takeRefreshFlag())
        owner->SyncData();
    else
        requestPlayer();
}

void HallScene::BaseLayer::requestPlayer() {
    const auto onReply = [this](ZQNetError*, const UerInformation* reply) {
        if (!reply)
            return;
        // The sex kept on the device wins.
        UserData* user = UserData::datashared();
        // The reply is const, so the sex is replaced in a copy, and the copy is what gets stored.
        UerInformation record = *reply;
        record.set_bsex(user->getInformation()->bsex());
        user->setUserInformation(record);
        // This comes after the store, since the panel is filled from UserData and not from the
        // reply.
        createUinfoLayer();
    };
    askServer<UerInformation>({this, "正在获取个人信息...", kPlayerTimeout}, signedRequest<GetDataForSever>(),
                              onReply);
}

void HallScene::BaseLayer::createUinfoLayer() {
    // A panel still there would show the old record, so it goes before the new one is made.
    discardPlayerPanel();
    playerPanel = owner->add<PlayerPanel>({.z = kPlayerPanelZ}, *UserData::datashared()->getInformation(),
                                          std::bind_front(&BaseLayer::onReNameTouched, this));
    // Buttons are served before this layer, so those under the panel would take the touches meant for it.
    showRoomsAndDock(false);
}

void HallScene::BaseLayer::discardPlayerPanel() {
    // The member is null before the removal starts, so nothing can reach the old panel through it.
    owner->removeChild(std::exchange(playerPanel, nullptr));
}

void HallScene::BaseLayer::onReNameTouched(Object*) {
    playerPanel->nameField->attach();
}

void HallScene::BaseLayer::onNoticeTouched(Object*) {
    hidePanels();
    showRoomsAndDock(false);
    // The panel is made once and kept, while its pages are built from the stored notices at each
    // opening. With none stored, the pages are left as they are.
    if (!noticePanel)
        noticePanel = owner->add<NoticePanel>();
    if (const SNotice* notice = UserData::datashared()->getNotice())
        noticePanel->buildPages(*notice);
    noticePanel->setVisible(true);
}

void HallScene::BaseLayer::onTouchEnded(const Touch& touch) {
    if (noticePanel && noticePanel->covers(touch.location))
        return;
    if (playerPanel && playerPanel->covers(touch.location)) {
        // A touch on the name field starts editing; elsewhere on the panel it does nothing, and in
        // neither case does the panel close.
        if (playerPanel->nameField->worldBox().contains(touch.location))
            playerPanel->nameField->attach();
        return;
    }

    // The name is taken before closePanels() closes the panel, and only from a visible one, so a
    // hidden panel cannot rename the player. An empty optional means that there is nothing to
    // send, and the touch just closes the panels.
    const auto newName = playerPanel && playerPanel->isVisible() ? playerPanel->changedName() : std::nullopt;
    closePanels();
    if (newName) {
        Rename(*newName);
        owner->SyncData();
    }
}

bool HallScene::BaseLayer::hasOpenPanel() const {
    return (playerPanel && playerPanel->isVisible()) || (noticePanel && noticePanel->isVisible());
}

void HallScene::BaseLayer::closePanels() {
    hidePanels();
    showRoomsAndDock(true);
}

void HallScene::BaseLayer::hidePanels() {
    // Neither pointer is cleared here, so the dock's handlers can show the same panels again. Each
    // is null until its panel is first made.
    if (playerPanel)
        playerPanel->close();
    if (noticePanel)
        noticePanel->setVisible(false);
}

void HallScene::BaseLayer::showRoomsAndDock(bool shown) {
    // Both must exist by now: dockMenu comes from addDock(), which onEnterStage() therefore calls
    // first.
    owner->gameAreaLayer->setVisible(shown);
    dockMenu->setVisible(shown);
}

void HallScene::BaseLayer::changePlayerSex(bool male, std::string& photoFile) {
    photoFile = defaultPhoto(male);
}

void HallScene::BaseLayer::onBagTouched(Object*) {
    // The callback rereads the stored coins instead of adding up the reward, and changes coinLabel
    // in place, as the label is otherwise built only when the layer enters the stage.
    requestDailyReward(owner, showMessage, bindWeak(this, [this] {
                           coinLabel->setText(
                               std::to_string(UserData::datashared()->getInformation()->ibean()));
                       }));
}

#pragma once

#include "engine/scene/Layer.h"
#include "lobby/hall/HallScene.h"

class NoticePanel;
class PlayerPanel;

namespace engine {
class Label;
}

// The hall's background and dock, rebuilt each time the hall is shown, and the two panels that the dock
// opens. It takes every touch that no button takes, so that one beside an open panel closes it.
class HallScene::BaseLayer : public engine::Layer {
public:
    static BaseLayer* create(HallScene* owner) { return engine::create<BaseLayer>(owner); }
    explicit BaseLayer(HallScene* owner);
    ~BaseLayer() override;

    // Shows the stored record in a new player panel, in place of the old one.
    void createUinfoLayer();
    void discardPlayerPanel();
    bool hasOpenPanel() const;
    // Brings the rooms and the dock back. A typed name is not handed on.
    void closePanels();

    void onMarketTouched(engine::Object*) { openScene(SceneNames::kMarketplace); }
    void onHelpTouched(engine::Object*) { openScene(SceneNames::kHelp); }
    void onPhotoTouched(engine::Object*) { openScene(SceneNames::kPlayerInfo); }
    void onActivityTouched(engine::Object*) { openScene(SceneNames::kExcise); }
    void onTaskTouched(engine::Object*) { openScene(SceneNames::kMission); }
    void onStartEarnTouched(engine::Object* sender);
    void onStartExchangeTouched(engine::Object* sender);
    void onUserInformationTouched(engine::Object* sender);
    void onNoticeTouched(engine::Object* sender);
    void onReNameTouched(engine::Object* sender);
    void onBagTouched(engine::Object* sender);
    void onFeedbackTouched(engine::Object*) {}
    void onNoticeArrowRightTouched(engine::Object*) {}
    void onNoticeArrowLeftTouched(engine::Object*) {}

    static void changePlayerSex(bool male, std::string& photoFile);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnterStage() override;

private:
    void addLabels();
    void addDock();
    void requestNotices();
    void requestPlayer();
    void hidePanels();
    void showRoomsAndDock(bool shown);

    HallScene* owner;
    engine::Label* coinLabel = nullptr;
    engine::Node* dockMenu = nullptr;
    // Both are children of the hall, and absent until they are first opened.
    engine::Ref<PlayerPanel> playerPanel;
    engine::Ref<NoticePanel> noticePanel;
};

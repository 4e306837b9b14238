#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "room/RoomScene.h"

class ZQTouchBlocker;

// The player card: a tab for each seat with the player's name, and on its page sex, gold and level. While it
// is shown it takes every touch, and a touch that begins and ends beside it closes it.
class RoomScene::UserInfomationInGameLayer : public engine::Layer {
public:
    explicit UserInfomationInGameLayer(RoomScene* table);
    ~UserInfomationInGameLayer() override;

    void setUserName(std::string_view name, int seat);
    void setUserSex(std::string_view text, int seat);
    // Keeps a literal from being taken for the flag of the overload below.
    void setUserSex(const char* text, int seat) { setUserSex(std::string_view(text), seat); }
    void setUserGold(std::string_view text, int seat);
    void setUserLevel(std::string_view text, int seat);
    void setUserTotalField(std::string_view, int) {}
    void setUserVictory(std::string_view, int) {}
    // Empties the seat's texts; its tab stays.
    void deleteUserDataForIdx(int seat);

    // These two add to the seat's page rather than replace what is there.
    void setUserSex(bool male, int seat);
    void setUserPhoto(bool male, int seat);

    // Selects the seat's tab.
    void buttonEnabledContrl(int seat);
    void drawOrHideUserInfo(bool show);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void initNode();
    engine::MenuItem* createTab(int seat);
    engine::Label* addLabel(Node* parent, float size, engine::Point at, engine::Color color) const;
    // A point of the card's layout on the picture, whatever size that has.
    engine::Point onCard(engine::Point point) const;

    void reloadUserData() {}
    void onDataSelectTouch(engine::MenuItem* sender);

    RoomScene* scene;
    PerSeat<engine::Layer*> tabLayers{};
    PerSeat<engine::Label*> nameLabels{};
    PerSeat<engine::Label*> sexLabels{};
    PerSeat<engine::Label*> goldLabels{};
    PerSeat<engine::Label*> levelLabels{};
    PerSeat<engine::MenuItem*> tabItems{};
    engine::LayerMultiplex* tabMultiplex = nullptr;
    engine::Sprite* background = nullptr;
    engine::Size backgroundSize;
    engine::Point touchStart;
    engine::Ref<ZQTouchBlocker> touchBlocker;
};

#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "room/RoomScene.h"
#include "room/items/RoomToolBar.h"

#include <string>

// The bottom layer of the table: felt, toolbar, stake labels and, at the online table, the seat displays and
// the action buttons. It keeps no game state and passes every button on to the logic.
class RoomScene::BaseLayer : public engine::Layer, public RoomToolBarDelegate {
public:
    // The tags by which the online logic tells the buttons apart.
    enum BidTag : int { YesTag = 1, NoTag = 2 };
    enum MoveTag : int { PassTag = 1, PlayTag = 2 };

    BaseLayer();
    ~BaseLayer() override;
    static BaseLayer* create();

    // A display standing at the seat, not yet added to anything.
    static RoomPlayerHUD* createSeatDisplay(int seat);

    // The online table's displays, 0 to 3. The logic adds each to this layer when its seat is taken.
    RoomPlayerHUD* getPlayer(int seat) const { return players.at(seat); }
    RoomToolBar* getToolBar() const { return toolBar; }

    void showBaseCoins(int coins);
    void changeBasicDouble(int multiplier);

    // Only the online table has these buttons, from the moment it is on stage.
    void switchBaseLayerButton(BaseLayerButtonIdx group);
    // Brings back the ready button, which vanishes when it is touched.
    void resetReadButtonIdx();
    void setNotHandIsEnabled(bool enabled);

    // A random seat, counted from 1.
    static int getWhoIsLandlord();
    void setIsRob(bool rob) { isRob = rob; }

    void onAIHostTouched(engine::Object* sender) override;
    void onChatTouched(engine::Object* sender) override;
    void onSetupTouched(engine::Object*) override {}
    void onExitTouched(engine::Object* sender) override;

    RoomScene* scene = nullptr;
    // The single-player table's displays.
    engine::Array<RoomPlayerHUD> seatDisplays;
    // The chat texts shown at this table, oldest first.
    std::vector<std::string> chatHistory;

protected:
    void onEnterStage() override;

private:
    void initNodes();
    void createButtonLayer();
    engine::Menu* createReadyMenu();
    engine::Menu* createBidMenu(const char* yesPicture, const char* noPicture);
    engine::Menu* createPlayMenu();

    void onReadButtonTouch(engine::MenuItem* sender);
    void onPointTouch(engine::MenuItem* sender);
    void onHandOrNotHandTouch(engine::MenuItem* sender);
    void onPromptTouch();

    engine::LayerMultiplex* buttonGroups = nullptr;
    std::array<engine::Ref<RoomPlayerHUD>, 4> players;
    engine::Label* baseLabel = nullptr;
    engine::Label* multiplierLabel = nullptr;
    RoomToolBar* toolBar = nullptr;
    bool isRob = false;
    engine::ToggleMenuItem* readyToggle = nullptr;
    engine::MenuItem* passItem = nullptr;
};

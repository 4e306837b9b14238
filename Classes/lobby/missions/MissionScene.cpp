/*
 * Builds the mission page when its state is entered: a base layer with the shade and the tab
 * strip, and beside it a multiplexer that holds the mission list. The list takes its missions when
 * it is made, so a later change shows only on a new page. The base layer answers the back key by
 * popping the scene.
 */
#include "lobby/missions/MissionScene.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "framework/ZQSceneManager.h"
#include "lobby/missions/MissionLayers.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

namespace {

constexpr Size kTableSize{1920, 918};
// Calms the background under the rows' small print.
constexpr Color kTableShade{20, 8, 4, 190};
constexpr float kTabGap = 100;

} // namespace

MissionScene::MissionScene() : LobbyScene({SceneNames::kMission, Entrance::CrossFade, 0.5f, Keys::AtOnce}) {}

void MissionScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void MissionScene::initNode() {
    WidePage* page = addWidePage(this);
    baseLayer = page->addChild(BaseLayer::create(this));
    baseLayer->add<ColorLayer>({}, kTableShade)->setContentSize(kTableSize);
    addTopStrip(baseLayer);

    tabButton = layerSwitchButton("每日任务");
    tabButton->setHandler([this](const MenuItem* sender) { onLayerSwitchButtonTouch(sender); });
    baseLayer->add<Menu>({.at = {250, 975}}, tabButton)->alignInRow(kTabGap);
    // The list is on view from the start, so its tab begins as the chosen one.
    tabButton->setEnabled(false);

    systemMissionLayer = SystemMissionLayer::create();
    layerMultiplex = page->add<LayerMultiplex>({}, std::vector<Node*>{systemMissionLayer});
}

// The tab of the layer that is shown is disabled, so that look is the chosen one.
MenuItem* MissionScene::layerSwitchButton(std::string_view text) {
    // Called once for each look, because the button needs separate nodes even where the file is
    // the same.
    const auto look = [text](const char* file) { return captionedPicture(file, text, 80); };
    return create<SpriteMenuItem>(look("common_tab_notselect.png"), look("common_tab_selected.png"),
                                  look("common_tab_selected.png"));
}

void MissionScene::onLayerSwitchButtonTouch(const MenuItem* sender) {
    if (sender != tabButton)
        return;
    tabButton->setEnabled(false);
    // The list is the multiplexer's only layer, hence index 0.
    layerMultiplex->switchTo(0);
}

MissionScene::BaseLayer::BaseLayer(MissionScene* owner) : ownerScene(owner) {
    // Keys have to be switched on for the layer to receive onBackKey.
    setKeysEnabled(true);
}

void MissionScene::BaseLayer::onBackKey() {
    ZQSceneManager::shared()->popSceneWithContext(this);
}

MissionScene::SystemMissionLayer::SystemMissionLayer()
    : source(MissionTableViewSource::create(getMissionData())) {
    // The table gets plain pointers to two members of this layer. C++ destroys members before the
    // base class, which holds the children, so the destructor has to remove the table itself
    // first.
    add<TableView>({.at = {0, 0}, .anchor = anchor::kBottomLeft}, source.get(), kTableSize, &delegate);
}

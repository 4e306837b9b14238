#pragma once

#include "engine/scene/Layer.h"
#include "lobby/missions/MissionScene.h"
#include "lobby/missions/MissionTableViewSource.h"

// Holds the tab strip, and closes the page on the back key.
class MissionScene::BaseLayer : public engine::Layer {
public:
    static BaseLayer* create(MissionScene* owner) { return engine::create<BaseLayer>(owner); }
    explicit BaseLayer(MissionScene* owner);

    void onBackKey() override;

    MissionScene* const ownerScene;
};

// Lists the missions as they were when it was made.
class MissionScene::SystemMissionLayer : public engine::Layer {
public:
    static SystemMissionLayer* create() { return engine::create<SystemMissionLayer>(); }
    SystemMissionLayer();
    // The table must not outlast its source.
    ~SystemMissionLayer() override { removeAllChildren(); }

    static std::vector<Mission> getMissionData() { return missionDataVec; }

private:
    std::unique_ptr<MissionTableViewSource> source;
    MissionTableViewDelegate delegate;
};

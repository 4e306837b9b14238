#pragma once

#include "lobby/missions/Mission.h"
#include "lobby/shared/LobbyScene.h"
#include "server/Message.h"

#include <optional>
#include <vector>

namespace engine {
class LayerMultiplex;
class MenuItem;
} // namespace engine

// The daily-mission page. Its class-wide members keep the missions for the whole run; client and server
// name a mission by its position in that list.
class MissionScene : public LobbyScene {
public:
    class BaseLayer;
    class SystemMissionLayer;

    MissionScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    // The base layer answers it; the scene only keeps it from the scenes below.
    void onBackKey() override {}

    // Replaces the list with that of a CQuest, and always consumes the message.
    static bool setQuests(const MessageLite* message);
    // Nothing for a position outside the list. It stays inline, so that the table can ask without
    // linking the lobby.
    static std::optional<int> getQuestMoney(int index) {
        if (index < 0 || index >= std::ssize(missionDataVec))
            return std::nullopt;
        return missionDataVec[static_cast<std::size_t>(index)].rewardMoney;
    }
    // Marks the missions that the games played have reached, and reports each to the server once.
    static void checkQuestFinish();
    static bool sendQuestFinishMsg(int index);

    static inline std::vector<Mission> missionDataVec;

private:
    void initNode();
    static engine::MenuItem* layerSwitchButton(std::string_view text);
    void onLayerSwitchButtonTouch(const engine::MenuItem* sender);

    engine::MenuItem* tabButton = nullptr;
    BaseLayer* baseLayer = nullptr;
    SystemMissionLayer* systemMissionLayer = nullptr;
    engine::LayerMultiplex* layerMultiplex = nullptr;
};

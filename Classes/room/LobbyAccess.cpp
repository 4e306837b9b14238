#include "room/LobbyAccess.h"

#include "lobby/account/LoginScene.h"
#include "lobby/missions/MissionScene.h"

std::uint32_t signInId() {
    return static_cast<std::uint32_t>(LoginScene::Getbid());
}

std::optional<int> missionReward(std::uint32_t index) {
    return MissionScene::getQuestMoney(static_cast<int>(index));
}

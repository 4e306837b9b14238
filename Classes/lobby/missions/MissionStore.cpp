/*
 * Fills the shared mission list from a server message and later measures each unfinished mission
 * against the count that MissionCount keeps. A report names its mission by index alone, so the
 * list has to stay in the order in which the server sent it.
 */
#include "lobby/missions/MissionCount.h"
#include "lobby/missions/MissionScene.h"
#include "room/Requests.h"
#include "server/ZQProtoCall.h"

#include <algorithm>

bool MissionScene::setQuests(const MessageLite* message) {
    const int gamesPlayed = MissionCount::share()->getMissionCount();
    missionDataVec.clear();
    for (const QuestItem& quest : static_cast<const CQuest*>(message)->quests()) {
        const auto target = static_cast<int>(quest.playcount());
        // The shown count is capped at the target: with 7 games played and a target of 5, the row
        // starts at 5.
        missionDataVec.push_back({.taskText = quest.questdetail(),
                                  .rewardMoney = static_cast<int>(quest.moneyget()),
                                  .targetCount = target,
                                  .currentCount = std::min(gamesPlayed, target)});
    }
    return true;
}

void MissionScene::checkQuestFinish() {
    for (std::size_t index = 0; index < missionDataVec.size(); ++index) {
        auto& mission = missionDataVec[index];
        // Skipping finished missions keeps a later call from reporting them again.
        if (mission.finished)
            continue;
        mission.currentCount = MissionCount::share()->getMissionCount();
        mission.finished = mission.currentCount >= mission.targetCount;
        if (mission.finished)
            sendQuestFinishMsg(static_cast<int>(index));
    }
}

bool MissionScene::sendQuestFinishMsg(int index) {
    auto report = signedRequest<SQuestFinish>();
    report.set_iquest(static_cast<std::uint32_t>(index));
    ZQProtoCall::call(report);
    return true;
}

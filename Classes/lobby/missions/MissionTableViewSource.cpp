/*
 * Turns a mission record into the texts of its table row: task, reward, progress and status.
 * Filling sets all four on each call, so a cell that held another mission keeps none of its text.
 */
#include "lobby/missions/MissionTableViewSource.h"

#include "engine/core/String.h"

MissionTableViewCell::MissionTableViewCell() : statusLabel(addText("", 60, kDetailColor, {1545, 40})) {}

void MissionTableViewCell::setTaskProgress(int target, int current) {
    // The target is the first parameter but the second number: target 5 and current 3 read "3 /
    // 5".
    showProgress(engine::format("%d / %d", current, target));
}

void MissionTableViewCell::IsAccomplish(bool done) {
    statusLabel->setText(done ? "已完成" : "进行中...");
}

void MissionTableViewSource::fill(MissionTableViewCell& cell, const missionObject& mission) const {
    cell.setTaskObject(mission.taskText);
    cell.setTaskOfIncentives(std::to_string(mission.rewardMoney));
    cell.setTaskProgress(mission.targetCount, mission.currentCount);
    cell.IsAccomplish(mission.finished);
}

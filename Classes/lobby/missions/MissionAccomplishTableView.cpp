/*
 * Fills the rows of finished tasks: the data source passes each task's texts and count to a cell,
 * which then adds its reward button.
 */
#include "lobby/missions/MissionAccomplishTableView.h"

#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

MissionAccomplishTableViewCell::MissionAccomplishTableViewCell() : claimMenu(add<Menu>({.at = {1565, 80}})) {}

void MissionAccomplishTableViewCell::setObjectNum(int count) {
    // A finished task has reached its target, so one number serves as both: 5 gives "5/5".
    showProgress(format("%d/%d", count, count));
}

void MissionAccomplishTableViewCell::IsUnreported(bool) {
    const auto look = [](const char* caption) {
        return captionedPicture("common_greenbtn.png", caption, 40);
    };
    // The looks are for the normal, the pressed and the disabled button, in that order.
    claimMenu->add<SpriteMenuItem>({}, look("领取奖励"), look("领取奖励"), look("已领取"));
}

void MissionAccomplishTableViewDataSource::fill(MissionAccomplishTableViewCell& cell,
                                                const missionAccomplishData& task) const {
    cell.setTaskObject(task.taskText);
    cell.setTaskOfIncentives(task.rewardText);
    cell.setObjectNum(task.count);
    cell.IsUnreported(task.unreported);
}

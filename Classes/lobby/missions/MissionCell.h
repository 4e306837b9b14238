#pragma once

#include "lobby/shared/ListCell.h"

// What the rows of both mission lists show: a task, its progress and its reward.
class MissionCell : public ListCell {
public:
    void setTaskObject(std::string_view text);
    void setTaskOfIncentives(std::string_view text) { rewardLabel->setText(text); }

protected:
    MissionCell();

    void showProgress(std::string_view text);

private:
    engine::Label* taskLabel;
    engine::Label* progressLabel;
    engine::Label* rewardLabel;
};

#pragma once

#include "lobby/missions/MissionCell.h"
#include "lobby/shared/ListSource.h"

// A finished task with a button for its reward. The button has no handler.
class MissionAccomplishTableViewCell : public MissionCell {
public:
    MissionAccomplishTableViewCell();

    void setObjectNum(int count);
    // Adds the button, whatever the flag.
    void IsUnreported(bool);

private:
    engine::Node* claimMenu;
};

struct FinishedTask {
    std::string taskText;
    std::string rewardText;
    bool unreported = false;
    int count = 0;
};

// The finished tasks as the rows of a table view.
class MissionAccomplishTableViewDataSource
    : public ListSource<MissionAccomplishTableViewDataSource, FinishedTask, MissionAccomplishTableViewCell> {
public:
    using missionAccomplishData = FinishedTask;

private:
    void fill(MissionAccomplishTableViewCell& cell, const missionAccomplishData& task) const override;
};

// The rows do not react to touches.
class MissionAccomplishTableViewDelegate : public engine::TableDelegate {};

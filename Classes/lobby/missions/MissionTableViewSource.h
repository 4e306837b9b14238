#pragma once

#include "lobby/missions/Mission.h"
#include "lobby/missions/MissionCell.h"
#include "lobby/shared/ListSource.h"

// A mission and whether it is done.
class MissionTableViewCell : public MissionCell {
public:
    MissionTableViewCell();

    void setTaskProgress(int target, int current);
    void IsAccomplish(bool done);

private:
    engine::Label* statusLabel;
};

// The missions as the rows of a table view.
class MissionTableViewSource : public ListSource<MissionTableViewSource, Mission, MissionTableViewCell> {
public:
    using missionObject = Mission;

private:
    void fill(MissionTableViewCell& cell, const missionObject& mission) const override;
};

// The rows do not react to touches.
class MissionTableViewDelegate : public engine::TableDelegate {};

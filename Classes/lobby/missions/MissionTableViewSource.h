#pragma once

#include <string>

// The rows of the mission list.
class MissionTableViewSource {
public:
    struct missionObject {
        std::string taskText;
        int rewardMoney = 0;
        bool finished = false;
        int targetCount = 0;
        int currentCount = 0;
    };
};

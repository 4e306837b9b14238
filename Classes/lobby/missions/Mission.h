#pragma once

#include <string>

// A daily mission: play so many games for so many coins.
struct Mission {
    std::string taskText;
    int rewardMoney = 0;
    bool finished = false;
    int targetCount = 0;
    int currentCount = 0;
};

#pragma once

// The number of games played, which measures the progress of every mission.
class MissionCount {
public:
    static MissionCount* share() {
        static MissionCount instance;
        return &instance;
    }

    int getMissionCount() const { return count; }
    void setMissionCount(int games) { count = games; }

private:
    MissionCount() = default;

    int count = 0;
};

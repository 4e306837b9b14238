/*
 * Lays out a mission row once, with fixed captions and three empty labels; the setters later
 * replace only the labels' text.
 */
#include "lobby/missions/MissionCell.h"

#include "framework/widgets/FittedText.h"

using namespace engine;

namespace {

constexpr Color kTaskColor{255, 195, 1};
constexpr float kTaskWidth = 1220;
// The progress starts at 300 and the reward's caption at 400, so this width leaves a gap of 8.
constexpr float kProgressWidth = 92;

} // namespace

MissionCell::MissionCell() : taskLabel(addText("", 40, kTaskColor, {180, 80})) {
    addText("进度：", 30, kDetailColor, {180, 20});
    progressLabel = addText("", 30, kDetailColor, {300, 20});
    addText("奖励:", 30, kDetailColor, {400, 20});
    rewardLabel = addText("", 30, kDetailColor, {480, 20});
    addSeparator();
}

void MissionCell::setTaskObject(std::string_view text) {
    setFittedText(*taskLabel, text, kTaskWidth);
}

void MissionCell::showProgress(std::string_view text) {
    setFittedText(*progressLabel, text, kProgressWidth);
}

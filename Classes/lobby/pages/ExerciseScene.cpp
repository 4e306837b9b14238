/*
 * Shows the events page, a heading and two fixed lines of text on a board. Confirming a dialog
 * that reports to this scene asks the application to exit.
 */
#include "lobby/pages/ExerciseScene.h"

#include "engine/app/Application.h"
#include "engine/ui/Label.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

ExerciseScene::ExerciseScene()
    : LobbyScene({SceneNames::kExcise, Entrance::CrossFade, 0.1f, Keys::AfterTransition}) {}

void ExerciseScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void ExerciseScene::initNode() {
    WidePage* page = addBoardPage(this);
    // The bottom-left anchor makes lines of different length start at the same x, 200, so a caller
    // gives only the height.
    const auto addEvent = [page](const char* text, int y) {
        page->add<Label>({.at = {200, y}, .anchor = anchor::kBottomLeft, .color = colors::kYellow}, text, 80);
    };
    page->add<Label>({.at = {910, 850}, .color = colors::kYellow}, "最新活动", 100);
    addEvent("1.周日周六首次登陆游戏即送500欢乐豆！", 600);
    addEvent("2.每晚10-12点。开局赢双倍，让你爽不停！", 400);
}

void ExerciseScene::onDialogEvent(Object*, bool cancelled) {
    if (!cancelled)
        Application::current()->requestExit();
}

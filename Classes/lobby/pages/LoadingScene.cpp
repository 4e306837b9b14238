/*
 * Keeps a progress bar on the stage for a fixed time and then changes scene. The target's name
 * must be read in onStateEnter before onEnterStage builds the nodes, because building them also
 * checks the name and may discard it. The end of the transition starts the timer, whose completion
 * changes to the named scene or pops this one. The bar measures no work; it only shares its
 * duration with the timer.
 */
#include "lobby/pages/LoadingScene.h"

#include "framework/ZQLog.h"
#include "framework/ZQSceneManager.h"
#include "framework/widgets/ZQSimpleProgressBar.h"
#include "lobby/shared/WidePage.h"

using namespace engine;

namespace {

constexpr float kLoadingSeconds = 1;
constexpr Size kBarSize{111, 31};

} // namespace

LoadingScene::LoadingScene() : LobbyScene({SceneNames::kLoading, Entrance::CrossFade, 0.2f, Keys::Never}) {}

void LoadingScene::onStateEnter(String*, Object* context) {
    // The cast gives null for a null context as well as for an object of another type. The name
    // then stays unset.
    const auto* name = dynamic_cast<String*>(context);
    if (ZQAssert(name))
        nextSceneName = name->text();
}

void LoadingScene::onEnterStage() {
    LobbyScene::onEnterStage();
    initNodes();
}

void LoadingScene::onEnterTransitionEnd() {
    LobbyScene::onEnterTransitionEnd();
    loadingResource();
}

void LoadingScene::onLeaveStage() {
    // The nodes are built anew on each entry to the stage, so they must not outlast the visit.
    removeAllChildren();
    LobbyScene::onLeaveStage();
}

const char* LoadingScene::loadingTextWithSceneName(std::string_view name) {
    if (name == SceneNames::kHall)
        return "loading_text_hall.png";
    return ZQAssert(name == SceneNames::kRoom) ? "loading_text_room.png" : nullptr;
}

void LoadingScene::initNodes() {
    addBackground(this, "common_bg.png");
    addBackground(this, "loading_bg.png");

    const char* caption = nextSceneName ? loadingTextWithSceneName(*nextSceneName) : nullptr;
    if (!caption) {
        // Discarding the name here is what later makes loadingComplete pop instead of changing
        // scene. The timer still runs, with only the backgrounds showing.
        nextSceneName.reset();
        return;
    }
    // Positions are measured from the page's top-left corner.
    auto* layer = add<WidePage>()->add<Node>({.at = {0, WidePage::kDesignSize.height}});
    // The layer's origin is the top of the page, so heights are negative: -611 lies 611 units
    // below it.
    layer->add<Sprite>({.at = {705, -611}, .anchor = anchor::kTopLeft}, caption);
    layer
        ->addChild(ZQSimpleProgressBar::create(create<Sprite>("loading_progress_0.png"),
                                               create<Sprite>("loading_progress_3.png"), kBarSize),
                   {.at = {1210, -640}, .anchor = anchor::kTopLeft})
        ->startAutoProgress(kLoadingSeconds, true);
}

void LoadingScene::loadingResource() {
    // The transition can end after the scene was left; a timer started then would change the scene
    // while another one is showing.
    if (!hasLeft())
        scheduleOnce("loading", kLoadingSeconds, [this] { loadingComplete(); });
}

void LoadingScene::loadingComplete() {
    if (nextSceneName)
        ZQSceneManager::shared()->changeSceneWithNameAndContext(*nextSceneName, nullptr);
    else
        ZQSceneManager::shared()->popSceneWithContext(nullptr);
}

/*
 * Runs the application against a simulated game to test launching, going to the background and
 * back, the back key and quitting. A scene that writes down each notice it gets lets the tests
 * compare the order of events as one string. Time moves by `advance`, so timers and the resume
 * scene can be followed step by step.
 */
#include "app/DidudOrurezadApp.h"

#include "engine/scene/Director.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/widgets/CustomUIHelper.h"
#include "server/ZQServerProxy.h"
#include "support/Game.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;

namespace {

// Notes what it is told, and takes the keys whenever it has entered the stage, as the hall does.
struct WatchingScene : support::BlankScene, KeyDelegate {
    String* name() override { return create<String>("Watching"); }
    void onDidEnterBackground() override { heard += "background "; }
    void onWillEnterForeground() override { heard += "foreground "; }
    void onStateSuspend(String*) override { heard += "suspend "; }
    void onBackKey() override { heard += "key "; }

    // Runs again when a scene on top has gone, so the keys are taken anew on each return; the
    // dialog test depends on this.
    void onEnterTransitionEnd() override {
        BlankScene::onEnterTransitionEnd();
        ZQKeypadDispatcher::shared()->pushDelegate(this);
        heard += "enter ";
    }
    void onLeaveStage() override {
        BlankScene::onLeaveStage();
        heard += "leave ";
    }

    std::string heard;
};

struct App : testing::Test {
    WatchingScene* openWatchingScene() {
        game.addScene<WatchingScene>("Watching");
        auto* scene = game.open<WatchingScene>("Watching");
        // Forgets the notices of the opening itself, so a test starts from an empty record.
        scene->heard.clear();
        return scene;
    }

    support::Game game;
    Director& director = Director::shared();
    AudioPlayer& audio = AudioPlayer::shared();
};

TEST_F(App, LaunchingRunsTheLogoAlone) {
    ScriptedPeer peer;
    game.launch(peer.port());
    EXPECT_EQ(game.sceneName(), "LogoScene");
    EXPECT_EQ(ZQSceneManager::shared()->sceneCount(), 1u);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 45);
}

TEST_F(App, TheBackgroundStopsTimeAndSoundUntilATickAfterTheReturn) {
    WatchingScene* scene = openWatchingScene();
    bool rang = false;
    // Due after one second of the scene's own time. The five seconds spent in the background must
    // not count towards it.
    scene->scheduleOnce(1, [&] { rang = true; });
    audio.playMusic("music/sound/music1.wav", true);

    game.enterBackground();
    game.advance(5);
    EXPECT_FALSE(rang);
    EXPECT_TRUE(audio.isMusicPaused() && audio.areEffectsPaused());

    game.enterForeground();
    game.enterForeground();
    EXPECT_EQ(director.sceneCount(), 2u) << "one resume scene, however many notices";
    // Returning is not enough to bring the sound back: the resume scene has to get its tick first.
    EXPECT_TRUE(audio.isMusicPaused() && audio.areEffectsPaused());

    // Leaves 0.2 seconds beyond the timer's one second for the resume scene to give way.
    game.advance(1.2f);
    EXPECT_FALSE(audio.isMusicPaused() || audio.areEffectsPaused());
    EXPECT_EQ(director.runningScene(), scene);
    // Both foreground notices arrive, but the scene leaves and enters just once, as a single
    // resume scene covers it.
    EXPECT_EQ(scene->heard, "background foreground foreground leave enter ");
    EXPECT_TRUE(rang);
}

TEST_F(App, ADialogKeepsTheBackKeyThroughTheBackground) {
    WatchingScene* scene = openWatchingScene();
    CustomUIHelper::defaultDialog("下面")->presentOnNode(scene);
    // Presented last, so this dialog is the first to get the back key.
    CustomUIHelper::defaultDialog("上面")->presentOnNode(scene);
    game.enterBackground();
    game.enterForeground();
    // Lets the resume scene go, so that the watching scene enters again and asks for the keys
    // while both dialogs are open.
    game.advance(0.2f);

    scene->heard.clear();
    game.pressBack();
    // The first press closes the upper dialog, the second the lower one, and the scene hears a key
    // only at the third.
    EXPECT_EQ(game.texts(), std::vector<std::string>{"下面"});
    game.pressBack();
    EXPECT_EQ(scene->heard, "");
    game.pressBack();
    EXPECT_EQ(scene->heard, "key ");
}

TEST_F(App, QuittingEndsTheLoopAndLeavesTheConnectionAlone) {
    ScriptedPeer peer;
    game.connect(peer.port());
    Application::current()->requestExit();
    EXPECT_TRUE(director.hasEnded());
    // Ending the loop must not close the connection as a side effect.
    EXPECT_TRUE(ZQServerProxy::shared()->isConnected());
}

// The application launches for good, so this takes a process of its own.
TEST(AppDeathTest, TheForegroundIsIgnoredBeforeLaunch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Director::shared().stopAnimation();
            DidudOrurezadApp::shared()->enterForeground();
            std::_Exit(Director::shared().sceneCount() > 0 || Director::shared().isAnimating());
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

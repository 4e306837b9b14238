/*
 * Checks settings, sound, the application loop and the stage's own checks against what lies
 * outside the engine: files, audio devices, signals and displays. The settings tests write through
 * the shared Settings and reload them from the file in place of a restart. The application tests
 * pass ShortRun an action that ends the loop from inside a running scene.
 */
#include "EngineTest.h"

#include "engine/app/Application.h"
#include "engine/app/MessageBox.h"
#include "engine/app/View.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Settings.h"

#include <gtest/gtest-spi.h>

#include <csignal>

namespace {

class SettingsTest : public EngineTest {
protected:
    Settings& settings = Settings::shared();
};

// Does not build on EngineTest, which would point the asset directory at the temporary folder,
// because the sounds it plays are real assets.
class AudioTest : public testing::Test {
protected:
    static constexpr const char* kEffect = "music/sound/bomb.wav";
    static constexpr const char* kMusic = "music/sound/music1.wav";

    support::Stage stage{{.mixSound = true}};
    AudioPlayer& audio = AudioPlayer::shared();
};

// Does something a few frames after its launch.
class ShortRun : public Application {
public:
    explicit ShortRun(Callback<float> action) : action_(std::move(action)) {}

private:
    bool onLaunch() override {
        auto* scene = create<Scene>();
        scene->scheduleOnce(0.05f, action_);
        Director::shared().runScene(scene);
        return true;
    }

    Callback<float> action_;
};

using ApplicationTest = EngineTest;

} // namespace

TEST_F(SettingsTest, ValuesSurviveARestart) {
    // Holds characters that mean something in XML, text that already looks escaped, a leading
    // space, a line break and a final byte that is not valid UTF-8.
    const std::string awkward = " 牌友 <a b=\"c\"> &#x41; &amp; '\n\xE5";
    settings.setBool("flag", false);
    settings.setFloat("volume", 0.6f);
    settings.setString("text", awkward);
    ASSERT_TRUE(settings.flush());

    settings.reload();
    // The fallback is the opposite of the stored value, so a lost entry cannot pass for a kept
    // one.
    EXPECT_FALSE(settings.getBool("flag", true));
    EXPECT_EQ(settings.getFloat("volume"), 0.6f);
    EXPECT_EQ(settings.getString("text"), awkward);
    EXPECT_TRUE(settings.getBool("absent", true));
    // Text that is no number gives the fallback.
    EXPECT_EQ(settings.getFloat("text", 2), 2);
}

TEST_F(SettingsTest, ADamagedFileIsSetAside) {
    // Grows to 333,334 nested elements, a depth at which a parser that calls itself for each level
    // could run out of stack.
    std::string deep;
    while (deep.size() < 1'000'000)
        deep += "<a>";
    const std::string entry = R"(<settings><entry key="flag" value="true"/>)";
    // The second and third contents hold a good entry before the damage, and even that must not be
    // taken over.
    for (const std::string& content :
         {std::string(), entry, entry + "<entry/></settings>", deep + "</settings>"}) {
        writeFile(settings.path(), content);
        settings.reload();
        EXPECT_FALSE(settings.getBool("flag"));
        EXPECT_FALSE(files::exists(settings.path()));
        // Compared outside the matcher so that a failure does not print a million characters.
        EXPECT_TRUE(files::read(settings.path() + ".damaged") == content);
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndTheValueKept) {
    writeFile("file", "");
    // A folder cannot be made beneath a regular file, so the write has to fail.
    files::setDataDirectory(files::fullPath("file/folder"));
    settings.setBool("flag", true);
    EXPECT_FALSE(settings.flush());
    EXPECT_TRUE(settings.getBool("flag"));
    EXPECT_EQ(stage.takeLog().size(), 1u);
}

TEST_F(AudioTest, PlaysOverlappingEffectsAndMusicThatEndsUnlessLooped) {
    const unsigned first = audio.playEffect(kEffect);
    EXPECT_NE(first, 0u);
    EXPECT_GT(audio.playEffect(kEffect), first);
    EXPECT_THAT(stage.takeSounds(), ElementsAre(kEffect, kEffect));

    audio.playMusic(files::fullPath(kMusic), true);
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Takes the place of music that is both looped and paused; neither state may carry over, or
    // the wait below would not end.
    audio.playMusic("music/sound/man/3.wav", false);
    EXPECT_TRUE(stage.waitUntil([&] { return !audio.isMusicPlaying(); }));
}

TEST_F(AudioTest, AMissingSoundAndAMissingDeviceAreEachLoggedOnce) {
    // Names a driver that SDL does not have, and must be set before the device output is chosen.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.setOutput(AudioOutput::Device);
    for (const char* file : {"silence.wav", "silence.wav", kEffect, kEffect})
        EXPECT_EQ(audio.playEffect(file), 0u);
    audio.playMusic(kMusic, true);
    unsetenv("SDL_AUDIODRIVER");

    // Music counts as playing even without a device, whereas an effect returns 0.
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(stage.takeLog().size(), 2u);
    EXPECT_THAT(stage.takeMissingAssets(), ElementsAre("silence.wav", "silence.wav"));
}

TEST_F(ApplicationTest, AnInterruptEndsTheLoopInOrder) {
    const std::size_t before = stage.liveNodes();
    View::shared().open(Surface::OffScreen);
    ShortRun application([] {
        Settings::shared().setBool("seen", true);
        // By default this signal would kill the test process, so the running application must have
        // taken it over. The settings are found on disk afterwards although the action did not
        // flush them.
        std::raise(SIGINT);
    });
    EXPECT_EQ(application.run(), EXIT_SUCCESS);
    EXPECT_EQ(stage.liveNodes(), before);
    EXPECT_TRUE(files::exists(Settings::shared().path()));
}

TEST(ApplicationDeathTest, WithoutADisplayItSaysSoAndFails) {
    // Starts the test program afresh for the child, so threads of the parent do not matter. The
    // variables are unset in the child alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runWithoutDisplay = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(name);
        // The action is there for a display that is found after all: it ends the loop instead of
        // leaving the child running.
        std::_Exit(ShortRun([] { Director::shared().end(); }).run());
    };
    EXPECT_EXIT(runWithoutDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "no display was found");
}

TEST(StageTest, FailsATestForWhatItDidNotExpect) {
    // Passes on exactly one failure with the given text. The stage is destroyed inside the block,
    // so a failure reported as late as its destructor is still caught.
    EXPECT_NONFATAL_FAILURE(
        {
            support::Stage stage;
            showMessageBox("trouble", "title");
        },
        "trouble");
    EXPECT_NONFATAL_FAILURE(
        {
            support::Stage stage;
            create<Sprite>("absent.png");
        },
        "absent.png");
}

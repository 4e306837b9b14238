#pragma once

#include "engine/graphics/Image.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct MessageBox {
    std::string title;
    std::string text;
};

struct LogLine {
    engine::LogPriority priority;
    std::string tag;
    std::string text;
};

struct StageOptions {
    // Draws every frame with OpenGL, off screen. Slow; screenshots work without it.
    bool drawEveryFrame = false;
    // Decodes and mixes the sounds into a dummy device.
    bool mixSound = false;
};

// The real engine with a clock that the test winds, a temporary data folder and no keyring. It needs no
// display. Make one for each test, before any engine object, as the first member of the fixture.
//
// When it is destroyed it clears the stage, and fails the test for each message box and each missing
// picture, frame or sound that the test has not taken.
class Stage {
public:
    static constexpr float kFrameTime = 1.0f / 45;

    explicit Stage(StageOptions options = {});
    ~Stage();

    // Scenes

    // Makes the scene the running one, without a transition, and steps a frame.
    void run(engine::Scene* scene);
    // The running scene. An empty one is run if there is none.
    engine::Scene* scene();
    // Adds the node to scene() and returns it.
    template <class T>
    T* show(T* node, const engine::Placement& placement = {}) {
        return scene()->addChild(node, placement);
    }

    // Time. A frame's end frees whatever was create()d and is held by no parent or Ref.

    // With drawEveryFrame, says whether the last frame drew anything new, or waited for a picture.
    bool step(int frames = 1);
    // Steps whole frames until at least this much game time has passed. A timer's first frame only starts
    // its count, so a timer of t seconds needs advance(t) and one more step().
    void advance(float seconds);
    // Steps until the condition holds, for at most this much game time. For what needs no other thread.
    bool advanceUntil(const std::function<bool()>& condition, float seconds = 60);
    // Steps until the condition holds, for at most this much real time. For what other threads or
    // processes bring about: these frames are of no length, so no time-out of the game can run out.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds patience = std::chrono::seconds(60));
    // Steps until no scene change is under way.
    void finishTransition();
    // Game time since construction.
    double now() const;

    // Input, in world points. Each of these steps one frame afterwards.

    void press(engine::Point at);
    void moveTo(engine::Point at);
    void lift(engine::Point at);
    void cancelTouch();
    void tap(engine::Point at);
    // Taps the middle of the node. Fails the test if it is null, hidden or outside the window.
    void tap(const engine::Node* node);
    // A frame passes between the moves.
    void drag(engine::Point from, engine::Point to, int moves = 10);
    void pressBack();
    void pressMenuKey();
    // To the attached text input; "\n" is the enter key.
    void type(std::string_view text);
    void pressBackspace(int times = 1);

    // The window

    void resizeWindow(int width, int height);
    // Both go to the current engine::Application, which must exist.
    void enterBackground();
    void enterForeground();

    // What is shown: the visible nodes of the running scene, in drawing order, on or off the screen.

    std::vector<engine::Node*> shownNodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    // These give the topmost match, or null.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    engine::Label* findLabel(std::string_view text) const;
    engine::Label* findLabelContaining(std::string_view part) const;
    // By the name of its file or frame.
    engine::Sprite* findPicture(std::string_view name) const;
    std::vector<engine::Sprite*> findPictures(std::string_view name) const;
    // The texts of all labels that show one.
    std::vector<std::string> texts() const;

    // Pixels. The first call opens the off-screen window.

    engine::Image screenshot();
    void saveScreenshot(const std::string& path);
    engine::Color colorAt(engine::Point world);

    // What has left the engine since the last take, oldest first.

    // Effects, by the name they were asked for. For the music, ask engine::AudioPlayer.
    std::vector<std::string> takeSounds();
    std::vector<MessageBox> takeMessageBoxes();
    std::vector<std::string> takeMissingAssets();
    std::vector<LogLine> takeLog();

    // Leaks. Both first empty the release pool; the second also drops unused textures.

    std::size_t liveNodes();
    std::size_t liveObjects();

    // The temporary folder that holds the settings; tests may keep files of their own in it.
    const std::string& dataDirectory() const;

private:
    struct State;

    bool runFrame(float seconds);

    std::unique_ptr<State> state_;
};

} // namespace support

// Readable failures.
namespace engine {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
} // namespace engine

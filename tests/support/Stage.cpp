/*
 * Drives the engine's shared objects from a test. The constructor points them at a temporary
 * folder and a recording monitor; the destructor undoes this and turns leftover reports into test
 * failures. Game time moves only in runFrame(), which the stepping, waiting and input methods go
 * through. Queries walk the running scene in drawing order, so the last match is the topmost. What
 * the engine reports gathers in State until a take method empties the list.
 */
#include "support/Stage.h"

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/core/Timer.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Files.h"
#include "engine/platform/Monitor.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/InputMethod.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

using namespace engine;

namespace support {
namespace {

constexpr Size kDefaultFrameSize{1280, 768};

// Lists visible nodes in drawing order: children with a negative z-order, the node itself, then
// the rest. This counts on children() being sorted by z-order: with children at -1, 0 and 2, the
// result is the first child, the node, then the other two. A hidden node leaves out its whole
// subtree, and null, as when no scene is running, adds nothing.
void collectShown(Node* node, std::vector<Node*>& shown) {
    if (!node || !node->isVisible())
        return;
    const auto& children = node->children();
    const auto firstInFront =
        std::ranges::find_if(children, [](Node* child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), firstInFront, [&](Node* child) { collectShown(child, shown); });
    shown.push_back(node);
    std::for_each(firstInFront, children.end(), [&](Node* child) { collectShown(child, shown); });
}

// Searches from the back, since the node drawn last lies on top; null if none matches.
template <class T, class Matches>
T* topmost(std::vector<T*> nodes, Matches matches) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

struct Stage::State : Monitor {
    void onLog(LogPriority priority, std::string_view tag, std::string_view text) override {
        keep(log, {priority, std::string(tag), std::string(text)});
    }
    void onMessageBox(std::string_view text, std::string_view title) override {
        keep(messageBoxes, {std::string(title), std::string(text)});
    }
    void onMissingAsset(std::string_view name) override { keep(missingAssets, std::string(name)); }
    void onEffectPlayed(std::string_view file) override { keep(sounds, std::string(file)); }

    template <class T>
    void keep(std::vector<T>& list, T entry) {
        const std::lock_guard lock(mutex);
        list.push_back(std::move(entry));
    }
    template <class T>
    std::vector<T> take(std::vector<T>& list) {
        const std::lock_guard lock(mutex);
        // Moves the entries out and leaves an empty list, so each report is handed over once and a
        // message box that a test has taken no longer fails it at the end.
        return std::exchange(list, {});
    }

    StageOptions options;
    TemporaryFolder dataFolder;
    // Initialised from dataFolder, so it must stay declared after it.
    std::string dataDirectory = dataFolder.path();
    std::string assetDirectory = files::assetDirectory();
    double now = 0;

    std::mutex mutex;
    std::vector<LogLine> log;
    std::vector<MessageBox> messageBoxes;
    std::vector<std::string> missingAssets;
    std::vector<std::string> sounds;
};

Stage::Stage(StageOptions options) : state_(std::make_unique<State>()) {
    state_->options = options;
    // The monitor comes first, so that reports from the set-up below are kept too.
    setMonitor(state_.get());
    // The settings live in the data directory, so it must be set before they are reloaded.
    files::setDataDirectory(state_->dataDirectory);
    Settings::shared().reload();
    CredentialStore::shared().reset(false);
    AudioPlayer::shared().setOutput(options.mixSound ? AudioOutput::Dummy : AudioOutput::None);
    View::shared().setFrameSize(kDefaultFrameSize);
    if (options.drawEveryFrame)
        View::shared().open(Surface::OffScreen);
}

// The window goes too, so that the next test starts without one, as a test of its own process does.
Stage::~Stage() {
    // The scenes go before the caches are emptied, since a picture still in use would keep its
    // texture from being removed as unused.
    Director::shared().reset();
    AudioPlayer::shared().setOutput(AudioOutput::None);
    View::shared().close();
    SpriteFrameCache::shared().clear();
    TextureCache::shared().removeUnused();
    files::setAssetDirectory(state_->assetDirectory);
    // The engine was given a bare pointer to the state, which is freed after this body, so it must
    // be let go here. Until now it stays set, so that reports raised by the clearing above still
    // count.
    setMonitor(nullptr);

    for (const MessageBox& box : takeMessageBoxes())
        ADD_FAILURE() << "Unexpected message box \"" << box.title << "\": " << box.text;
    for (const std::string& name : takeMissingAssets())
        ADD_FAILURE() << "Missing asset: " << name;
}

void Stage::run(Scene* scene) {
    Director::shared().runScene(scene);
    step();
}

Scene* Stage::scene() {
    Director& director = Director::shared();
    if (director.sceneCount() == 0)
        director.runScene(create<Scene>());
    // Not a whole frame, which would free the objects that the test has just made.
    if (!director.runningScene())
        director.showRequestedScene();
    return director.runningScene();
}

bool Stage::runFrame(float seconds) {
    state_->now += seconds;
    Director::shared().advance(seconds);
    const bool drew =
        state_->options.drawEveryFrame && Director::shared().isAnimating() && View::shared().drawFrame();
    Settings::shared().flush();
    return drew;
}

bool Stage::step(int frames) {
    bool drew = false;
    while (frames-- > 0)
        drew = runFrame(kFrameTime);
    return drew;
}

void Stage::advance(float seconds) {
    advanceUntil([] { return false; }, seconds);
}

bool Stage::advanceUntil(const std::function<bool()>& condition, float seconds) {
    // Frame lengths are summed, so rounding may leave the sum a hair short of the end; the
    // allowance keeps this from costing a further frame.
    const double end = now() + seconds - kTimeTolerance / 2;
    // The condition is tested before the time, so one that already holds steps no frame, and one
    // that comes true in the last frame still counts.
    for (; !condition(); step())
        if (now() >= end)
            return false;
    return true;
}

bool Stage::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Frames of length zero let the engine take in what other threads have done while now() stands
    // still; the short sleep gives those threads time to run.
    for (; !condition(); runFrame(0)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void Stage::finishTransition() {
    EXPECT_TRUE(advanceUntil([] { return !Director::shared().isChangingScene(); }))
        << "The scene never settled";
}

double Stage::now() const {
    return state_->now;
}

void Stage::press(Point at) {
    TouchDispatcher::shared().begin(at);
    step();
}

void Stage::moveTo(Point at) {
    TouchDispatcher::shared().move(at);
    step();
}

void Stage::lift(Point at) {
    TouchDispatcher::shared().end(at);
    step();
}

void Stage::cancelTouch() {
    TouchDispatcher::shared().cancelAll();
    step();
}

// The touch begins and ends within the same frame; press() followed by lift() would step a frame
// in between.
void Stage::tap(Point at) {
    TouchDispatcher::shared().begin(at);
    lift(at);
}

void Stage::tap(const Node* node) {
    // A failed ASSERT leaves only this method, before any touch is sent; the calling test goes on.
    ASSERT_NE(node, nullptr) << "There is nothing to tap";
    const Point middle = node->worldBox().center();
    ASSERT_TRUE(node->isOnStage() && node->isShownAt(middle)) << "The node to tap is not shown";
    ASSERT_TRUE(Rect(Point{}, windowSize()).contains(middle))
        << "The node to tap is outside the window, at " << testing::PrintToString(middle);
    tap(middle);
}

// With 10 moves from x 0 to x 100, the touch goes down at 0, passes 10 to 90 in nine moves and
// then goes to 100 itself, not to a computed point. With press and lift that is 12 frames. With
// one move or fewer it jumps straight to the end.
void Stage::drag(Point from, Point to, int moves) {
    press(from);
    for (int move = 1; move < moves; ++move)
        moveTo(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    moveTo(to);
    lift(to);
}

void Stage::pressBack() {
    KeyDispatcher::shared().press(Key::Back);
    step();
}

void Stage::pressMenuKey() {
    KeyDispatcher::shared().press(Key::Menu);
    step();
}

void Stage::type(std::string_view text) {
    InputMethod::shared().insertText(text);
    step();
}

void Stage::pressBackspace(int times) {
    while (times-- > 0)
        InputMethod::shared().deleteBackward();
    step();
}

// Unlike the input methods, this steps no frame, so a test that needs one must step it.
void Stage::resizeWindow(int width, int height) {
    View::shared().setFrameSize({width, height});
}

void Stage::enterBackground() {
    ASSERT_NE(Application::current(), nullptr);
    Application::current()->enterBackground();
}

void Stage::enterForeground() {
    ASSERT_NE(Application::current(), nullptr);
    Application::current()->enterForeground();
}

std::vector<Node*> Stage::shownNodes() const {
    std::vector<Node*> shown;
    collectShown(Director::shared().runningScene(), shown);
    return shown;
}

Label* Stage::findLabel(std::string_view text) const {
    return topmost(findAll<Label>(), [&](const Label* label) { return label->shownText() == text; });
}

Label* Stage::findLabelContaining(std::string_view part) const {
    return topmost(findAll<Label>(), [&](const Label* label) {
        return label->shownText().find(part) != std::string_view::npos;
    });
}

Sprite* Stage::findPicture(std::string_view name) const {
    const auto pictures = findPictures(name);
    return pictures.empty() ? nullptr : pictures.back();
}

std::vector<Sprite*> Stage::findPictures(std::string_view name) const {
    auto sprites = findAll<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) { return sprite->pictureName() != name; });
    return sprites;
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>())
        if (!label->shownText().empty())
            texts.emplace_back(label->shownText());
    return texts;
}

Image Stage::screenshot() {
    View::shared().open(Surface::OffScreen);
    return View::shared().capture();
}

void Stage::saveScreenshot(const std::string& path) {
    EXPECT_TRUE(screenshot().savePng(path)) << "Cannot write " << path;
}

Color Stage::colorAt(Point world) {
    const Image image = screenshot();
    const Point pixel = View::shared().toPixel(world);
    // A point on the far edge maps one past the last pixel: in an image 1280 wide, 1280 becomes
    // 1279. Points farther out also read the nearest edge pixel.
    return image.at(std::clamp(static_cast<int>(pixel.x), 0, image.size().width - 1),
                    std::clamp(static_cast<int>(pixel.y), 0, image.size().height - 1));
}

std::vector<std::string> Stage::takeSounds() {
    return state_->take(state_->sounds);
}

std::vector<MessageBox> Stage::takeMessageBoxes() {
    return state_->take(state_->messageBoxes);
}

std::vector<std::string> Stage::takeMissingAssets() {
    return state_->take(state_->missingAssets);
}

std::vector<LogLine> Stage::takeLog() {
    return state_->take(state_->log);
}

std::size_t Stage::liveNodes() {
    drainReleasePool();
    return Node::liveCount();
}

std::size_t Stage::liveObjects() {
    drainReleasePool();
    // A label makes its picture when it is first drawn, and frames are drawn only now and then, so what is
    // on the stage is drawn here: otherwise the count would depend on whether a frame came after the last
    // change of a text.
    View::shared().record();
    // Frees what the recording left in the pool, so that it is neither counted nor keeps a texture
    // in use when the unused ones are removed.
    drainReleasePool();
    View::shared().invalidate();
    TextureCache::shared().removeUnused();
    return Object::liveCount();
}

const std::string& Stage::dataDirectory() const {
    return state_->dataDirectory;
}

} // namespace support

namespace engine {

// GoogleTest finds these functions by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The plus signs turn the channels into ints; a byte-sized channel would otherwise be printed as a
// character.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace engine

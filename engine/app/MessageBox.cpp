/*
 * Keeps a queue of messages that any thread may add to and draws the oldest over the scene.
 * showMessageBox() queues only what the monitor does not take; renderMessageBox() builds the front
 * message's picture once and reuses it until dismissMessageBox() drops both. A box that has not
 * been rendered yet cannot be dismissed.
 */
#include "engine/app/MessageBox.h"

#include "engine/graphics/Canvas.h"
#include "engine/platform/Monitor.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace engine {
namespace {

// A fault that repeats every frame must not bury the game under boxes; the log has them all.
constexpr std::size_t kMostWaitingMessages = 8;

struct Message {
    std::string text;
    std::string title;

    bool operator==(const Message&) const = default;
};

struct Messages {
    std::mutex mutex;
    std::deque<Message> waiting;
    // The picture of the first message. Engine thread only.
    Ref<Node> box;
};

Messages& messages() {
    // Never destroyed, so a thread that reports during exit still finds a live mutex.
    static auto& instance = *new Messages;
    return instance;
}

Ref<Node> makeBox(const Message& message) {
    constexpr float kWidth = 560;
    constexpr float kMargin = 24;
    constexpr float kBand = 56;

    auto text = makeRef<Label>(message.text, 18);
    text->setDimensions({kWidth - 2 * kMargin, 0});
    // The height follows the text: a label 40 points high gives a panel of 40 + 2 * 56 = 152.
    const Size size{kWidth, text->contentSize().height + 2 * kBand};

    auto shade = makeRef<ColorLayer>(Color{0, 0, 0, 150});
    auto* panel = shade->add<ColorLayer>({.at = (shade->contentSize() - size).center()}, Color{44, 44, 48});
    panel->setContentSize(size);
    panel->add<Label>({.at = {kWidth / 2, size.height - kBand / 2}, .color = Color{232, 193, 112}},
                      message.title, 22);
    panel->addChild(text, {.at = size.center()});
    panel->add<Label>({.at = {kWidth / 2, kBand / 2}, .color = Color{160, 160, 160}}, "点击任意位置继续", 15);
    return shade;
}

} // namespace

void showMessageBox(std::string_view text, std::string_view title) {
    Message message{std::string(text), std::string(title)};
    log(LogPriority::Error, kEngineLogTag, message.title + ": " + message.text);
    if (notifyMonitor([&](Monitor& monitor) { monitor.onMessageBox(text, title); }))
        return;

    const std::lock_guard lock(messages().mutex);
    auto& waiting = messages().waiting;
    // The message on the screen stays at the front until dismissed, so repeats of it are dropped
    // too.
    if (waiting.size() < kMostWaitingMessages && std::ranges::count(waiting, message) == 0)
        waiting.push_back(std::move(message));
}

void renderMessageBox(Canvas& canvas) {
    Messages& state = messages();
    const std::lock_guard lock(state.mutex);
    if (state.waiting.empty())
        return;
    if (!state.box)
        state.box = makeBox(state.waiting.front());
    state.box->render(canvas, canvas.baseTransform());
}

bool dismissMessageBox() {
    Messages& state = messages();
    // A box exists only while its message is at the front, and only this function pops, so the
    // queue cannot be empty below.
    if (!std::exchange(state.box, nullptr))
        return false;
    const std::lock_guard lock(state.mutex);
    state.waiting.pop_front();
    return true;
}

} // namespace engine

#include "lobby/shared/ProgressScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -999;
constexpr int kPictureTag = 100;
constexpr Size kPlatePadding{28, 8};
constexpr float kTurnInterval = 0.1f;
constexpr float kDegreesPerSecond = 200;
constexpr float kFullTurn = 360;

Weak<ProgressScene> latest;

} // namespace

void ProgressScene::Show(const char* caption, Node* parent) {
    Hid();
    latest = parent->add<ProgressScene>({}, caption);
}

void ProgressScene::Hid() {
    if (ProgressScene* overlay = shown())
        overlay->removeFromParent();
}

ProgressScene* ProgressScene::shown() {
    return latest && latest->parent() ? latest.get() : nullptr;
}

ProgressScene::ProgressScene(std::string_view caption) {
    enableTouch(kTouchPriority, Swallow::Yes);

    const Point center = windowSize().center();
    add<Sprite>({.at = center, .z = 10, .tag = kPictureTag}, "prograss.png");
    schedule("turn", kTurnInterval, [this](float seconds) { turn(seconds); });
    auto* label = add<Label>({.at = center - Point{0, 30}, .anchor = anchor::kTop}, caption, 24, "Arial");
    // The caption may lie over anything.
    label->add<NineSliceSprite>({.at = label->contentSize().center(), .z = -1}, "room_chat_bubble.png")
        ->setPreferredSize(label->contentSize() + kPlatePadding);
}

void ProgressScene::turn(float seconds) {
    const float turned = static_cast<float>(angle) + seconds * kDegreesPerSecond;
    angle = turned < kFullTurn ? static_cast<std::uint32_t>(turned) : 0;
    childByTag(kPictureTag)->setRotation(static_cast<float>(angle));
}

#include "engine/scene/Director.h"

#include "engine/core/Notifications.h"
#include "engine/core/Timer.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kLongestRevealWait{500};

void unloadHiddenPictures() {
    if (const Screen* screen = Screen::shared())
        screen->unloadHiddenPictures();
}

// What the scene would show in a frame, drawn on the screen if there is one.
std::optional<Canvas> frameOf(Scene& scene) {
    const Screen* screen = Screen::shared();
    if (!screen)
        return std::nullopt;
    Canvas frame = screen->newFrame();
    scene.render(frame, frame.baseTransform());
    return frame;
}

void unloadAllBut(Scene& shown) {
    if (const auto frame = frameOf(shown))
        Screen::shared()->unloadAllBut(*frame);
}

} // namespace

Size windowSize() {
    const Screen* screen = Screen::shared();
    return screen ? screen->designSize() : kFirstDesignSize;
}

Director::Director() = default;
Director::~Director() = default;

Director& Director::shared() {
    static auto& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    auto* transition = dynamic_cast<Transition*>(scene);
    if (stack_.empty())
        stack_.emplace_back();
    stack_.front() = transition ? transition->destination() : scene;
    if (stack_.size() == 1) {
        nextTransition_ = transition;
        sceneRequested_ = true;
    }
}

void Director::runScene(Scene* scene) {
    ended_ = false;
    replaceScene(scene);
}

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
    nextTransition_ = nullptr;
    sceneRequested_ = true;
}

void Director::popScene() {
    if (stack_.empty())
        return;
    stack_.pop_back();
    nextTransition_ = nullptr;
    sceneRequested_ = !stack_.empty();
    if (stack_.empty())
        end();
}

bool Director::isChangingScene() const {
    return sceneRequested_ || transition_;
}

void Director::advance(float seconds) {
    if (ended_) {
        clearStage();
    } else if (animating_) {
        Scheduler::shared().tick(seconds);
        if (sceneRequested_)
            showRequestedScene();
        else if (transition_)
            advanceTransition(seconds);
    }
    drainReleasePool();
}

void Director::showRequestedScene() {
    if (!std::exchange(sceneRequested_, false))
        return;
    transition_ = std::exchange(nextTransition_, nullptr);
    transitionTime_ = 0;
    revealWaitStart_.reset();
    revealWaited_ = 0;
    const Ref<Scene> next = stack_.back();

    // The transition begins from what was last shown. The old scene, told that it has been left, may already
    // show less, or nothing. What was never drawn is drawn now.
    std::optional<Canvas> lastPicture = std::exchange(lastPicture_, std::nullopt);
    origin_.reset();
    retire(std::exchange(outgoing_, nullptr));
    if (transition_ && running_ != next) {
        outgoing_ = running_;
        if (outgoing_)
            origin_ = lastPicture ? std::move(lastPicture) : frameOf(*outgoing_);
    } else {
        retire(running_);
    }

    running_ = next;
    next->enterStage();
    if (!transition_)
        next->endEnterTransition();
    else if (preparesAhead())
        prepareReveal(0);
}

// The transition waits at the point where it first shows its destination until the destination's pictures
// are ready, so that the frames after it are not slowed by making them. The old scene's pictures go as soon
// as it is no longer shown, before the new one's are made, so that the two scenes' pictures are not held at
// once.
void Director::advanceTransition(float seconds) {
    const double revealTime = transition_->revealsDestinationAt() * transition_->duration();
    bool showedOrigin = transition_->showsOrigin(transitionProgress());
    const auto moveTo = [&](double time) {
        transitionTime_ = time;
        if (showedOrigin && !transition_->showsOrigin(transitionProgress())) {
            forgetOrigin();
            unloadAllBut(*transition_->destination());
        }
        showedOrigin = transition_->showsOrigin(transitionProgress());
    };
    const double next = transitionTime_ + seconds;
    if (transitionTime_ <= revealTime && next >= revealTime) {
        moveTo(revealTime);
        if (!isReadyToReveal(seconds))
            return;
    }
    moveTo(next);
    // After the move, so that the screen sees what this frame will show.
    if (transitionTime_ < revealTime && preparesAhead())
        prepareReveal(seconds);
    if (transitionTime_ + kTimeTolerance < transition_->duration())
        return;
    transition_ = nullptr;
    forgetOrigin();
    retire(std::exchange(outgoing_, nullptr));
    running_->endEnterTransition();

    drainReleasePool();
    TextureCache::shared().removeUnused();
    unloadHiddenPictures();
}

// The wait has an end, in the game's time or the clock's, should a picture never come.
bool Director::isReadyToReveal(float seconds) {
    const auto now = std::chrono::steady_clock::now();
    revealWaitStart_ = revealWaitStart_.value_or(now);
    revealWaited_ += seconds;
    return prepareReveal(seconds) || now - *revealWaitStart_ > kLongestRevealWait ||
           revealWaited_ > std::chrono::duration<double>(kLongestRevealWait).count();
}

// The destination's pictures are begun before the point where they are first seen, a frame or more
// sooner, when that holds no more pictures at once than the transition does anyway: when there is no old
// scene, or the transition shows the new one beside it from the start.
bool Director::preparesAhead() const {
    return !outgoing_ || transition_->revealsDestinationAt() <= 0;
}

// What is prepared is the frame after the wait, in which the destination is first seen.
bool Director::prepareReveal(float seconds) {
    Screen* screen = Screen::shared();
    if (!screen)
        return true;
    const double duration = transition_->duration();
    const double next =
        transition_->revealsDestinationAt() * duration + std::max<double>(seconds, animationInterval_);
    const double firstSeen = duration > 0 ? std::min(1.0, next / duration) : 1;
    Canvas frame = screen->newFrame();
    transition_->compose(frame, origin(), static_cast<float>(firstSeen));
    return screen->prepareToShow(frame);
}

float Director::transitionProgress() const {
    if (!transition_)
        return 1;
    const double duration = transition_->duration();
    return static_cast<float>(duration > 0 ? transitionTime_ / duration : 1);
}

// The pictures that were last recorded showed it too.
void Director::forgetOrigin() {
    origin_.reset();
    lastPicture_.reset();
}

void Director::retire(Ref<Scene> scene) {
    if (!scene)
        return;
    scene->leaveStage();
    if (std::find(stack_.begin(), stack_.end(), scene) == stack_.end())
        scene->cleanUp();
    scene.detach()->autorelease();
}

void Director::clearStage() {
    const auto scenes = std::exchange(stack_, {});
    forgetOrigin();
    retire(std::exchange(outgoing_, nullptr));
    retire(std::exchange(running_, nullptr));
    stack_.clear();
    transition_ = nextTransition_ = nullptr;
    sceneRequested_ = false;
}

void Director::render(Canvas& canvas) {
    if (transition_) {
        transition_->compose(canvas, origin(), transitionProgress());
    } else if (running_) {
        if (stack_.size() > 1 && running_ != stack_.front())
            stack_.front()->render(canvas, canvas.baseTransform());
        running_->render(canvas, canvas.baseTransform());
    }
    // A frame like the last, as most are, costs no copy.
    if (!lastPicture_ || *lastPicture_ != canvas)
        lastPicture_ = canvas;
}

void Director::reset() {
    clearStage();
    drainReleasePool();
    notifications::post(notifications::kStageCleared);
    drainReleasePool();
    TouchDispatcher::shared().removeAll();
    drainReleasePool();
    animating_ = true;
    ended_ = false;
}

} // namespace engine

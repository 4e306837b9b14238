/*
 * Runs the scene manager on a stage with scenes that write down each notice they get. The fixture
 * registers scenes A, B and C with a factory, starts A and drops its first notes, so a test begins
 * with A alone and an empty list. Tests push, change or pop scenes, then call settle(), which
 * finishes the transition, checks that the director and the manager agree, and hands over the
 * notes.
 */
#include "framework/ZQSceneManager.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The cast is unchecked, so contexts passed to these scenes must be String objects or null, which
// reads as "-".
std::string textOf(Object* object) {
    return object ? static_cast<String*>(object)->text() : "-";
}

// Writes down its notices, such as "B enter A context".
class NotingScene : public ZQSceneProtocol {
public:
    NotingScene(std::string_view name, std::vector<std::string>& notes) : _name(name), _notes(notes) {}

    String* name() override { return create<String>(_name); }
    // Notes the direction, which tells a scene that was pushed or put in place of another from one
    // that a pop uncovered. The scene itself is wrapped in a short fade, so it is not yet the
    // running scene when the manager's call returns.
    Scene* transition(bool forward) override {
        note(forward ? "shown" : "shown again");
        return create<FadeTransition>(0.2f, this);
    }
    void onStateEnter(String* from, Object* context) override {
        note("enter " + textOf(from) + " " + textOf(context));
    }
    void onStateSuspend(String* to) override { note("suspend " + textOf(to)); }
    void onStateResume(String* from, Object* context) override {
        note("resume " + textOf(from) + " " + textOf(context));
    }
    void onStateLeave(String* to) override { note("leave " + textOf(to)); }
    void onDidEnterBackground() override { note("background"); }

private:
    void note(const std::string& text) { _notes.push_back(_name + " " + text); }

    std::string _name;
    std::vector<std::string>& _notes;
};

struct SceneManager : testing::Test {
    SceneManager() {
        std::vector<ZQSceneFactory::Entry> entries;
        for (const char* name : {"A", "B", "C"})
            entries.push_back({name, [this, name] { return create<NotingScene>(name, notes); }});
        manager->setFactory(ZQSceneFactory::create(entries));
        manager->runWithSceneName("A");
        settle();
    }

    void push(std::string_view name) {
        manager->pushSceneWithNameAndContext(name, nullptr);
        settle();
    }

    // The notes so far, once the director shows the scene on top.
    std::vector<std::string> settle() {
        stage.finishTransition();
        EXPECT_EQ(Director::shared().runningScene(), manager->currentScene());
        // The director holds just the running scene. Covered scenes are kept by the manager, whose
        // own count can be higher.
        EXPECT_EQ(Director::shared().sceneCount(), 1u);
        return std::exchange(notes, {});
    }

    // Declared first, so it is set up before the shared manager is fetched and torn down after the
    // context is released.
    support::Stage stage;
    std::vector<std::string> notes;
    ZQSceneManager* manager = ZQSceneManager::shared();
    Ref<String> context = create<String>("context");
};

TEST_F(SceneManager, TellsTheScenesInOrderAndFreesThoseThatLeft) {
    manager->pushSceneWithNameAndContext("B", context);
    EXPECT_THAT(settle(), ElementsAre("A suspend B", "B enter A context", "B shown"));
    // Held weakly, so that the check below can tell whether the manager let go of the scene.
    const Weak<Scene> replaced = manager->currentScene();

    manager->changeSceneWithNameAndContext("C", context);
    // Sent while C is still fading in. C hears it, but A, which is covered, does not.
    manager->notifyDidEnterBackground();
    EXPECT_THAT(settle(), ElementsAre("B leave C", "C enter B context", "C shown", "C background"));
    const Weak<Scene> popped = manager->currentScene();

    manager->popSceneWithContext(context);
    EXPECT_THAT(settle(), ElementsAre("C leave A", "A resume C context", "A shown again"));
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(popped);
}

TEST_F(SceneManager, PopsToANameAndNeverPastTheBottom) {
    // With "A" the pops end at the scene of that name. "Absent" matches none, so they end at the
    // bottom scene, which is A again, and the notes are the same.
    for (const char* name : {"A", "Absent"}) {
        push("B");
        push("C");
        // C is already on top, so this must leave no note.
        manager->popToSceneWithContext("C", context);
        manager->popToSceneWithContext(name, context);
        // B is resumed and left on the way down, but it is not shown: only the scene where the
        // pops end gets a transition.
        EXPECT_THAT(settle(), ElementsAre("C leave B", "B resume C context", "B leave A",
                                          "A resume B context", "A shown again"));
    }
    manager->popSceneWithContext(context);
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(SceneManager, AFailedCheckChangesNothing) {
    manager->pushSceneWithNameAndContext("b", nullptr);
    manager->changeSceneWithNameAndContext("", nullptr);
    // The three calls fail for an unknown name, an empty name and a manager that already runs.
    // Each gives one message box.
    manager->runWithSceneName("B");
    EXPECT_EQ(stage.takeMessageBoxes().size(), 3u);
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(SceneManager, ADoubleTapOpensASceneOnce) {
    struct Opener : Layer {
        bool onTouchBegan(const Touch&) override { return true; }
        void onTouchEnded(const Touch&) override {
            ZQSceneManager::shared()->pushSceneWithNameAndContext("B", nullptr);
        }
    };
    stage.show(create<Opener>())->enableTouch();

    TouchDispatcher::shared().begin({});
    TouchDispatcher::shared().end({});
    stage.tap(Point{}); // in the same frame
    stage.tap(Point{}); // during the transition
    settle();
    // A and one B. Without the guard against repeated taps, three taps would make four scenes.
    EXPECT_EQ(manager->sceneCount(), 2u);

    manager->popSceneWithContext(nullptr);
    settle();
    // Once B is popped and the transition is over, the same layer must be able to open it again.
    stage.tap(Point{});
    EXPECT_EQ(manager->sceneCount(), 2u);
}

TEST_F(SceneManager, ASceneHasLeftOnceItIsPoppedButNotWhileItIsCovered) {
    push("B");
    // A strong reference, since the scene is still asked for its state after the manager has
    // popped it.
    const engine::Ref<ZQSceneProtocol> scene = manager->currentScene();
    push("C");
    EXPECT_FALSE(scene->hasLeft());
    manager->popSceneWithContext(nullptr);
    settle();

    // There is no settle() after this pop, so the fade is still running when the scene is asked.
    manager->popSceneWithContext(nullptr);
    EXPECT_TRUE(scene->hasLeft()) << "although it is still on the screen";
}

TEST_F(SceneManager, TheEndOfARunFreesTheScenesAndLeavesAFreshManager) {
    const Weak<Scene> covered = manager->currentScene();
    push("B");
    Director::shared().reset();
    EXPECT_FALSE(covered);
    // Asks for the shared manager anew, because the fixture's pointer was taken before the reset.
    EXPECT_EQ(ZQSceneManager::shared()->currentScene(), nullptr);
}

TEST_F(SceneManager, ItsStateMachineCanBeEmptied) {
    ZQStateMachine machine;
    // Changing needs a state to replace. On an empty machine the new scene is dropped without a
    // notice.
    machine.changeStateWithContext(create<NotingScene>("Ignored", notes), context);
    machine.pushStateWithContext(create<NotingScene>("X", notes), context);
    machine.pushStateWithContext(create<NotingScene>("Y", notes), nullptr);
    // States go one by one from the top, so X is resumed before it leaves in turn. Nothing is
    // below X, so it leaves to "-".
    machine.popAllStates();
    EXPECT_THAT(notes, ElementsAre("X enter - context", "X suspend Y", "Y enter X -", "Y leave X",
                                   "X resume Y -", "X leave -"));
    EXPECT_EQ(machine.currentState(), nullptr);
}

} // namespace

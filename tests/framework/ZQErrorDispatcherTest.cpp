/*
 * Pushes errors into the shared pool and checks, frame by frame, which delegates hear them. Each
 * delegate adds its letter and the error's code to one string, which nextFrame() returns and
 * empties after a step of the stage. An instant error is gone after one frame, while any other
 * stays until a delegate returns true.
 */
#include "framework/ZQErrorDispatcher.h"

#include "framework/ZQErrorPool.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

struct ErrorDispatcher : testing::Test {
    struct Delegate final : ZQErrorDelegate {
        Delegate(char letter, std::string& heard) : letter(letter), heard(heard) {}
        bool onErrorOccur(ZQErrorDispatcher*, ZQError* error) override {
            heard += letter + std::to_string(error->getCode());
            return reaction();
        }

        char letter;
        std::string& heard;
        std::function<bool()> reaction = [] { return false; };
    };

    ErrorDispatcher() {
        // The second entry of a for the same domain must add nothing: the tests expect one "a" for
        // an error, not two.
        for (Delegate* delegate : {&a, &b, &c, &a})
            dispatcher->addDelegate(delegate, "net");
        dispatcher->startDispatch();
    }

    static engine::Ref<ZQError> error(int code, const char* domain = "net") {
        return engine::makeRef<ZQError>(domain, code, "detail");
    }

    std::string nextFrame() {
        stage.step();
        return std::exchange(heard, {});
    }

    support::Stage stage;
    ZQErrorDispatcher* dispatcher = ZQErrorDispatcher::shared();
    ZQErrorPool* pool = ZQErrorPool::shared();
    std::string heard;
    Delegate a{'a', heard}, b{'b', heard}, c{'c', heard};
};

TEST_F(ErrorDispatcher, AnInstantErrorIsOfferedOnceToThoseStillRegistered) {
    a.reaction = [&] {
        dispatcher->removeDelegate(&a, "net");
        // Error 1 has not reached b yet, so b already misses it: "a1c1", not "a1b1c1".
        dispatcher->removeDelegate(&b);
        return false;
    };
    ZQThread([&] {
        pool->pushIntantError(error(1));
        pool->pushIntantError(error(2, "other"));
        // Joining the thread puts all three errors in the pool before the frame starts.
        pool->pushIntantError(error(3));
    }).join();
    EXPECT_EQ(nextFrame(), "a1c1c3");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(ErrorDispatcher, AnyOtherErrorComesBackEachFrameUntilItIsHandled) {
    pool->pushError(error(1));
    EXPECT_EQ(nextFrame(), "a1b1c1");
    pool->pushError(error(2));
    b.reaction = [] { return true; };
    // b handles error 1, so c is not asked, and the same happens with error 2.
    EXPECT_EQ(nextFrame(), "a1b1a2b2");
    EXPECT_EQ(nextFrame(), "");
    EXPECT_EQ(error(257)->getDescription(), R"({ZQError} domain: "net"code(257) detail: "detail".)");
}

} // namespace

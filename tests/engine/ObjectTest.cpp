/*
 * Checks how long objects live and what weak handles, weak callbacks and notifications do once
 * their object is gone, and how malformed UTF-8 is decoded.
 */
#include "EngineTest.h"

#include "engine/core/Notifications.h"
#include "engine/core/String.h"
#include "engine/core/Utf8.h"

using ObjectTest = EngineTest;

TEST_F(ObjectTest, LivesUntilTheFrameEndsUnlessHeld) {
    const std::size_t before = stage.liveObjects();
    const Weak<String> loose = create<String>("loose");
    Ref<String> held = create<String>("held");
    const Weak<String> watcher = held;
    EXPECT_TRUE(loose);

    // The end of the frame gives up the hold that create() left on both objects, so loose dies and
    // held is down to its own single count.
    stage.step();
    EXPECT_FALSE(loose);
    EXPECT_EQ(watcher->retainCount(), 1);

    held = nullptr;
    EXPECT_FALSE(watcher);
    EXPECT_EQ(stage.liveObjects(), before);
}

TEST_F(ObjectTest, ADestructorMayHoldItsOwnObjectAndFindsWeakHandlesExpired) {
    struct Dying : Object {
        ~Dying() override {
            EXPECT_FALSE(self);
            // Takes the count up and down again during destruction, which must not start a second
            // destruction.
            const Ref<Dying> again = this;
        }
        Weak<Dying> self = this;
    };
    makeRef<Dying>();
}

TEST_F(ObjectTest, WeakCallbackHoldsItsTargetDuringTheCallAndIsSilentAfterIt) {
    auto target = makeRef<String>("text");
    // The raw pointer is kept apart because the next line empties target. Reading the text after
    // that works because the callback holds the object until the call returns; the second call
    // then finds it dead and does nothing.
    const std::function<void(int)> callback = bindWeak(target.get(), [&, raw = target.get()](int) {
        target = nullptr;
        events.push_back(raw->text());
    });
    callback(1);
    callback(2);
    EXPECT_THAT(events, ElementsAre("text"));
}

TEST_F(ObjectTest, NotificationsSkipObserversThatDied) {
    auto first = makeRef<Object>(), second = makeRef<Object>();
    notifications::subscribe(first, "news", [&] {
        events.push_back("first");
        // Destroys an observer of the same post before its turn has come.
        second = nullptr;
    });
    notifications::subscribe(first, "other", note("other"));
    notifications::subscribe(second, "news", note("second"));
    notifications::post("news");
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
    // A malformed sequence becomes a single U+FFFD however many bytes it has, and a good character
    // right after it is kept, like the z in the third row.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a地😀", U"a地😀"},
        {"\xE5\x9C", U"\uFFFD"},
        {"\xE5z", U"\uFFFDz"},
        {"\x80", U"\uFFFD"},
        {"\xC0\x80", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF7\xBF\xBF\xBF", U"\uFFFD"},
    };
    for (const auto& [bytes, characters] : cases)
        EXPECT_EQ(utf8::decode(bytes), characters) << testing::PrintToString(bytes);
}

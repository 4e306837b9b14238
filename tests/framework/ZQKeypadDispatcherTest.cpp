/*
 * Presses the back and menu keys on a stage and checks which receivers hear them. Delegates form a
 * stack whose top entry gets the key, and global delegates hear it after that one. Receivers add
 * their letters to one string, so its order is the order of delivery.
 */
#include "framework/ZQKeypadDispatcher.h"

#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

struct KeypadDispatcher : testing::Test {
    struct Receiver : engine::KeyDelegate {
        Receiver(char letter, std::string& heard) : letter(letter), heard(heard) {}
        void onBackKey() override { heard += letter; }
        void onMenuKey() override { heard += {letter, '!'}; }

        char letter;
        std::string& heard;
    };

    std::string whoHearsBack() {
        stage.pressBack();
        return std::exchange(heard, {});
    }

    support::Stage stage;
    ZQKeypadDispatcher* keys = ZQKeypadDispatcher::shared();
    std::string heard;
    Receiver a{'a', heard};
    Receiver b{'b', heard};
};

TEST_F(KeypadDispatcher, KeysGoToTheTopAndThenToTheGlobals) {
    keys->pushDelegate(&b);
    keys->pushDelegate(&a);
    keys->pushDelegate(&b);
    EXPECT_EQ(whoHearsBack(), "");
    keys->startDispatch();
    // The second start must not double the delivery: one press gives "b", not "bb".
    keys->startDispatch();
    keys->popDelegate(&b); // the lower entry
    EXPECT_EQ(whoHearsBack(), "b");

    keys->popDelegate(&b);
    keys->addGlobalDelegate(&b);
    stage.pressMenuKey();
    // The menu key did not empty the string, so its "a!b!" comes before the "ab" of the back key.
    EXPECT_EQ(whoHearsBack(), "a!b!ab");

    keys->popDelegate();
    // The stack is already empty here, and popping it again must do no harm.
    keys->popDelegate();
    keys->removeGlobalDelegate(&b);
    EXPECT_EQ(whoHearsBack(), "");
}

TEST_F(KeypadDispatcher, ADestroyedReceiverUncoversTheOneBelow) {
    keys->startDispatch();
    keys->pushDelegate(&a);
    auto hall = std::make_unique<Receiver>('h', heard);
    keys->pushDelegate(hall.get());
    keys->pushDelegate(hall.get());
    // Two entries less one leave a single entry in place when the receiver is destroyed.
    keys->popDelegate(hall.get());
    hall.reset();
    EXPECT_EQ(whoHearsBack(), "a");
}

} // namespace

#include "framework/widgets/ZQSimpleTextField.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct TextFields : testing::Test {
    ZQSimpleTextField* addField(Point centre) {
        stage.scene();
        auto* added =
            ZQSimpleTextField::create("请输入", "", 40, create<NineSliceSprite>("common_greenbtn1.png"));
        added->setDimensions({150, 23, 388, 87});
        return stage.show(added, {.at = centre});
    }
    static bool isTyping() { return InputMethod::shared().attached(); }

    support::Stage stage;
    ZQSimpleTextField* field = addField({400, 380});
};

TEST_F(TextFields, AClickOpensTheKeyboardAndEnterATouchElsewhereOrLeavingClosesIt) {
    stage.type("lost");
    EXPECT_THAT(stage.texts(), ElementsAre("请输入"));

    stage.drag({400, 380}, {490, 290});
    stage.type("牌友a");
    stage.pressBackspace();
    stage.type("1\n2");
    EXPECT_FALSE(isTyping());
    EXPECT_EQ(field->getText(), "牌友1");

    ZQSimpleTextField* other = addField({400, 100});
    stage.tap(field);
    stage.tap(other);
    stage.type("b");
    EXPECT_THAT(stage.texts(), ElementsAre("牌友1", "b"));
    stage.tap({10, 240});
    EXPECT_FALSE(isTyping());

    stage.tap(other);
    other->removeFromParent();
    EXPECT_FALSE(isTyping());
    stage.tap({400, 100});
    EXPECT_FALSE(isTyping());
}

TEST_F(TextFields, TypingBeyondTheLimitIsRefusedWhole) {
    field->setCharLimit(5);
    stage.tap(field);
    for (const char* typed : {"斗地主a", "bc", "b", "c"})
        stage.type(typed);
    EXPECT_EQ(field->getText(), "斗地主ab");
    EXPECT_EQ(field->getCharCount(), 5u);
    stage.type("\n");
    EXPECT_FALSE(isTyping());

    field->setText("1234567");
    EXPECT_EQ(field->getText(), "1234567");
}

TEST_F(TextFields, APasswordIsNeitherShownNorLogged) {
    field->setText("秘");
    field->setSecurity(true);
    stage.tap(field);
    stage.type("密Z");
    EXPECT_EQ(field->getText(), "秘密Z");
    EXPECT_THAT(stage.texts(), ElementsAre("***"));

    stage.takeLog();
    stage.pressBackspace(2);
    EXPECT_EQ(field->getText(), "秘");
    const auto masked =
        testing::Field(&support::LogLine::text, "text field delete backward text:[*] len:[1]");
    EXPECT_THAT(stage.takeLog(), ElementsAre(masked, masked));

    field->setSecurity(true);
    stage.type("Q\r");
    EXPECT_EQ(field->getText(), "秘Q");
    EXPECT_FALSE(isTyping());

    stage.tap(field);
    stage.pressBackspace(3);
    EXPECT_THAT(stage.texts(), ElementsAre("请输入"));
}

TEST_F(TextFields, TheTextRectangleIsMeasuredFromTheTopLeft) {
    const Size size = field->getContentSize();
    const TextInput* label = stage.find<TextInput>();
    EXPECT_EQ(label->boundingBox(), Rect(150, size.height - 23 - 87, 388, 87));

    field->setContentSize(size + Size{40, 10});
    EXPECT_EQ(label->dimensions(), Size(428, 97));
    EXPECT_EQ(stage.find<NineSliceSprite>()->worldBox(), field->worldBox());
}

TEST_F(TextFields, TheDelegateHearsOfAKeyboardOnlyWhenItCoversTheField) {
    struct : ZQSimpleTextFieldDelegate {
        void onKeyboardWillShow(ZQSimpleTextField*, const KeyboardNotice&) override { heard += "show "; }
        void onKeyboardWillHide(ZQSimpleTextField*, const KeyboardNotice&) override { heard += "hide "; }
        void onAttachWithIME(ZQSimpleTextField*) override { heard += "attach "; }
        void onDetachWithIME(ZQSimpleTextField*) override { heard += "detach "; }
        std::string heard;
    } delegate;
    field->setDelegate(&delegate);

    stage.tap(field);
    stage.type("\n");
    for (const float height : {200, 400}) {
        InputMethod::shared().announceKeyboardShow({Rect{0, 0, 800, height}});
        InputMethod::shared().announceKeyboardHide({Rect{0, 0, 800, height}});
    }
    EXPECT_EQ(delegate.heard, "attach detach show hide ");
}

} // namespace

/*
 * Opens dialogs on a test stage, answers them with a button, a touch or the back key, and checks
 * what is reported, what stays open and whether the panel fits its text. Tests mostly put a dialog
 * on the scene through `present` and let Owner::onAnswer collect the answers, where false is a
 * confirmation and true a cancellation. One list thus shows the number and the order of the
 * answers. The fixture starts the keypad dispatcher when it is built, before a test presses the
 * back key.
 */
#include "engine/scene/Director.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/widgets/CustomUIHelper.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A touch here misses the panel, while kOnPanel hits it at a spot where no button lies.
constexpr Point kOutside{4, 4};
constexpr Point kOnPanel{400, 380};

struct Owner : Object {
    void onAnswer(ZQDialog* dialog, bool cancelled) {
        EXPECT_NE(dialog->parent(), nullptr) << "the notice comes before the dialog closes";
        answers.push_back(cancelled);
    }

    std::vector<bool> answers;
};

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

// Two opposite corners are enough, because both rectangles have sides parallel to the axes.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

struct Dialogs : testing::Test {
    Dialogs() { ZQKeypadDispatcher::shared()->startDispatch(); }

    // It gives the dialog back with its own type, so a test can open it and go on using it in one
    // expression.
    template <class Dialog>
    Dialog* present(Dialog* dialog) {
        dialog->presentOnNode(scene);
        return dialog;
    }
    ZQModalDialog* ask(std::string_view text = "确定吗？") {
        return present(CustomUIHelper::defaultDialog(text, owner, &Owner::onAnswer));
    }
    ZQMarketplaceDialog* offer(std::string_view text = "购买吗？") {
        return present(CustomUIHelper::defaultMDialog(text, owner, &Owner::onAnswer));
    }
    ZQMarketplaceDialog* showForm() {
        auto* background = panelPicture();
        background->setPreferredSize({700, 820});
        auto* button = CustomUIHelper::maskedTextMenuItemSprite("common_greenbtn.png", "发送", 50);
        return present(
            ZQMarketplaceDialog::create("短信支付", "SN42", background, button, owner, &Owner::onAnswer));
    }
    static NineSliceSprite* panelPicture() {
        return create<NineSliceSprite>("login_info_bg.png", Rect{77, 78, 300, 250});
    }

    bool isOpen() const { return stage.find<ZQDialog>(); }
    Size panelSize() const { return stage.findPicture("login_info_bg.png")->contentSize(); }

    // Checks the only open dialog, and closes it.
    void expectReadable(const std::string& text) {
        SCOPED_TRACE(text);
        // The panel grows for its first 0.15 s, so it is measured only after that.
        stage.advance(0.2f);
        const Rect panel = stage.findPicture("login_info_bg.png")->worldBox();
        EXPECT_TRUE(encloses({{}, windowSize()}, panel));

        const Label* label = stage.findLabel(text);
        // The area of the letters is taken, not the label's box, which can be much larger than the
        // text in it.
        const Rect letters = label->transformToWorld().apply(label->textRect());
        EXPECT_TRUE(encloses(panel, letters));
        // What counts is the size on screen, after all scaling: a font of 25 may shrink to 0.56 of
        // its size, which is 14, and no further.
        EXPECT_GE(label->fontSize() * label->transformToWorld().largestScale(), 14);
        for (const MenuItem* button : stage.findAll<MenuItem>()) {
            EXPECT_TRUE(encloses(panel, button->worldBox()));
            EXPECT_FALSE(button->worldBox().intersects(letters));
        }
        // The next call must find a single panel, so the dialog is closed here. With `ask` or
        // `offer` this also adds a cancellation to the owner's answers.
        stage.pressBack();
    }

    support::Stage stage;
    Scene* scene = stage.scene();
    Ref<Owner> owner = makeRef<Owner>();
};

TEST_F(Dialogs, TheButtonConfirmsAndTheBackKeyOrATouchOutsideCancels) {
    ask();
    // With a button present, a touch on the rest of the panel neither closes the dialog nor
    // answers it.
    stage.tap(kOnPanel);
    EXPECT_TRUE(isOpen());
    stage.tap(stage.find<MenuItem>());
    EXPECT_FALSE(isOpen());

    ask();
    stage.tap(kOutside);
    EXPECT_FALSE(isOpen());

    ask();
    stage.pressBack();
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(owner->answers, ElementsAre(false, true, true));
}

TEST_F(Dialogs, WithoutAButtonAnyTouchClosesButOnlyOneOutsideIsReported) {
    std::vector<bool> answers;
    for (const Point touch : {kOnPanel, kOutside}) {
        present(ZQModalDialog::create("提示", panelPicture(), nullptr,
                                      [&](bool cancelled) { answers.push_back(cancelled); }));
        stage.tap(touch);
        EXPECT_FALSE(isOpen());
    }
    // Both touches closed their dialog, but the one on the panel called nothing, so a single
    // cancellation is left.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Dialogs, OnlyTheLatestDialogGetsTouchesAndKeys) {
    int touchesBelow = 0;
    // This item lies under the point that is touched later, so a touch that got through a dialog
    // would be counted.
    auto* below = create<ImageMenuItem>("market_btn_buy.png", "market_btn_buy.png", [&] { ++touchesBelow; });
    scene->add<Menu>({.at = kOutside}, below);

    ask("第一");
    // This dialog has an owner but no method to call, and the next has neither. Only the first
    // could add an answer.
    present(CustomUIHelper::defaultDialog("第二", owner, nullptr));
    present(CustomUIHelper::defaultDialog("第三"));
    // The back key closes the third dialog and the touch closes the second, one for each event, so
    // only the first text is left.
    stage.pressBack();
    stage.tap(kOutside);
    EXPECT_THAT(stage.texts(), ElementsAre("第一"));
    EXPECT_THAT(owner->answers, IsEmpty());

    // This touch closes the last dialog and must be used up by it. Only the next one reaches the
    // item below.
    stage.tap(kOutside);
    EXPECT_EQ(touchesBelow, 0);
    stage.tap(kOutside);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(Dialogs, ACallbackMayDestroyWhatHoldsTheDialog) {
    const size_t nodesBefore = stage.liveNodes();
    const std::function<void()> ways[] = {[&] { stage.tap(stage.find<MenuItem>()); },
                                          [&] { stage.tap(kOutside); }, [&] { stage.pressBack(); }};
    for (const auto& answer : ways) {
        Node* holder = scene->add<Node>();
        auto* button = CustomUIHelper::maskedTextMenuItemSprite("market_btn_buy.png", "", 30);
        // Removing the holder takes the dialog with it, and draining the pool destroys at once
        // what was waiting there. The dialog thus goes while its own answer is being handled, so
        // its code must not touch its members after the callback.
        ZQModalDialog::create("再见", panelPicture(), button, [holder](bool) {
            holder->removeFromParent();
            drainReleasePool();
        })->presentOnNode(holder);
        stage.step();
        answer();
        // A count above the one at the start would mean that the dialog, its button or the holder
        // outlived the answer.
        EXPECT_EQ(stage.liveNodes(), nodesBefore);
    }
}

TEST_F(Dialogs, ATargetThatIsGoneIsNotCalled) {
    ask();
    // This drops the fixture's reference to the target. The dialog must neither keep the target
    // alive for its answer nor call it once it is gone, yet still close.
    owner = nullptr;
    stage.pressBack();
    EXPECT_FALSE(isOpen());
}

TEST_F(Dialogs, TheWindowDimsAndThePanelGrowsIn) {
    auto* dialog = present(CustomUIHelper::defaultDialog("提示"));
    const Sprite* panel = stage.findPicture("login_info_bg.png");
    EXPECT_EQ(dialog->opacity(), 50);
    // The panel starts at 95 % of its width, 537.7, and reaches 566 within 0.15 s. The dimming
    // takes longer, from 50 to 130, and is checked after 2 s more.
    EXPECT_NEAR(panel->worldBox().size.width, 566 * 0.95f, 0.01f);

    stage.advance(0.15f);
    EXPECT_NEAR(panel->worldBox().size.width, 566, 0.01f);
    stage.advance(2);
    EXPECT_EQ(dialog->opacity(), 130);
}

TEST_F(Dialogs, ThePanelIsSizedToItsText) {
    ZQModalDialog* question = ask();
    EXPECT_EQ(panelSize(), Size(670, 670));
    // The menu's y is measured from the middle of the panel: half of 670 is 335, so the button
    // sits 69 above the bottom edge. After the resize, half of 406 is 203 and the distance of 69
    // stays.
    EXPECT_EQ(stage.find<Menu>()->position(), Point(0, 69 - 335));
    question->autoResize({566, 353}, {});
    EXPECT_EQ(panelSize(), Size(566, 406)) << "the second time, the wrapping box is what is measured";
    EXPECT_EQ(stage.find<Menu>()->position(), Point(0, 69 - 203));

    const std::string line = repeated("长", 24);
    present(CustomUIHelper::defaultDialog(line));
    // The width follows the line as it is before wrapping, plus 154 for the margins. The label
    // itself has a box of 300 by 250 afterwards, and that box is what a second autoResize would
    // measure.
    EXPECT_EQ(panelSize(), Size(create<Label>(line, 25)->contentSize().width + 154, 353));
    EXPECT_EQ(stage.findLabel(line)->dimensions(), Size(300, 250));
}

TEST_F(Dialogs, TextAndButtonsAreOnScreenAndReadable) {
    // The texts have 4, 40 and 300 characters, and the last has 12 lines, so both long and tall
    // texts are tried.
    for (const std::string& text : {repeated("短", 4), repeated("较长", 20), repeated("很长", 150),
                                    repeated("分成多行的文字\n", 11) + "完"}) {
        ask(text);
        expectReadable(text);
        // A second dialog with the same text is resized once more, because that measures the label
        // differently from the first time and gives another panel.
        ask(text)->autoResize({566, 353}, {});
        expectReadable(text);
        present(CustomUIHelper::defaultDialog(text));
        expectReadable(text);
    }
    for (const std::string& text : {repeated("短", 4), repeated("较长", 20)}) {
        offer(text);
        expectReadable(text);
    }
    showForm();
    expectReadable("短信支付");
}

TEST_F(Dialogs, OnlyThePurchasesConfirmButtonConfirms) {
    for (const char* caption : {"确定", "返回"}) {
        offer();
        // This touch must leave the dialog open, or the caption would no longer be found by the
        // next line.
        stage.tap(kOnPanel);
        stage.tap(stage.findLabel(caption));
    }
    offer();
    stage.tap(kOutside);
    offer();
    stage.pressBack();
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(owner->answers, ElementsAre(false, true, true, true));
}

TEST_F(Dialogs, TheSmsFormCanBeEdited) {
    // Sending closes the form, so this reference is what lets its values be read afterwards.
    const Ref<ZQMarketplaceDialog> form = showForm();
    const auto fields = stage.findAll<ZQSimpleTextField>();
    ASSERT_EQ(fields.size(), 2u);
    const std::string serviceNumber = fields[0]->getPlaceHolder();
    // An untouched phone field already counts as filled with its placeholder, and typing adds to
    // that number instead of replacing it.
    EXPECT_EQ(form->getPhone(), serviceNumber);

    stage.tap(fields[0]);
    stage.type("7");
    // The touch moves the input to the second field, so the backspace shortens "SN42" to "SN4" and
    // leaves the typed 7 alone.
    stage.tap(fields[1]);
    stage.pressBackspace();
    stage.tap(stage.findLabel("发送"));

    EXPECT_THAT(owner->answers, ElementsAre(false));
    EXPECT_EQ(form->getPhone(), serviceNumber + "7");
    EXPECT_EQ(form->getSerialNumber(), "SN4");
}

} // namespace

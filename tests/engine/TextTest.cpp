/*
 * Checks how text is broken into lines and measured, and how typed text reaches an input. Layout
 * is tested directly and through labels, typing through the stage, which hands it to whichever
 * input is attached.
 */
#include "EngineTest.h"

#include "engine/graphics/Font.h"
#include "engine/ui/TextInput.h"

using TextTest = EngineTest;

TEST_F(TextTest, WrapsBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    // At size 20 a Chinese character is 20 wide, so four fit into 85. A comma that would start a
    // line takes the character before it along, and an opening quote moves down with what it
    // opens. A run without a place to break is cut where the width ends.
    const std::pair<std::string_view, std::vector<std::u32string>> cases[] = {
        {"一二三四五六", {U"一二三四", U"五六"}}, {"一二三四，五", {U"一二三", U"四，五"}},
        {"一二三“四”", {U"一二三", U"“四”"}},     {"hello world", {U"hello", U"world"}},
        {"一二三hello", {U"一二三", U"hello"}},   {"0000000000", {U"0000000", U"000"}},
        {"一\n\n二", {U"一", U"", U"二"}},        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout(text, Font::named({}), 20, 85);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines())
            lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(TextTest, ALabelTakesTheSizeOfItsTextOrOfItsBox) {
    auto* label = create<Label>("斗地主", 20, "No Such Font");
    const Size line = label->contentSize();
    EXPECT_NEAR(line.width, 60, 0.1);
    // An unknown font name falls back to the font used when none is given.
    EXPECT_EQ(line, create<Label>("斗地主", 20)->contentSize());

    // Two characters of 20 fit into 45, so the third wraps; a height of 0 lets the text decide.
    label->setDimensions({45, 0});
    EXPECT_EQ(label->contentSize(), Size(45, 2 * line.height));
    label->setDimensions({100, 80});
    label->setHorizontalAlignment(HorizontalAlignment::Right);
    EXPECT_THAT(label->textRect().origin, IsNear(Point{100 - line.width, 80 - line.height}));
}

TEST_F(TextTest, TypingGoesToTheOneAttachedInput) {
    auto* first = stage.show(create<TextInput>("名字", 20));
    auto* second = stage.show(create<TextInput>("", 20));
    stage.type("lost");
    EXPECT_THAT(stage.texts(), ElementsAre("名字"));

    first->attach();
    stage.type("a地主");
    // Removes the whole last character, not one of its bytes.
    stage.pressBackspace();
    second->attach();
    // The line feed ends the input, so the rest of this text and the next one go nowhere.
    stage.type("b\nlost");
    stage.type("lost");
    EXPECT_THAT(stage.texts(), ElementsAre("a地", "b"));

    first->attach();
    first->removeFromParent();
    EXPECT_FALSE(first->isAttached());
}

TEST_F(TextTest, ADelegateSeesTheLineFeedAloneAndMayRefuse) {
    struct Refusing : TextInputDelegate {
        Verdict onTextFieldInsertText(TextInput*, std::string_view text) override { return refuse(text); }
        Verdict onTextFieldDeleteBackward(TextInput*, std::string_view text) override { return refuse(text); }
        Verdict refuse(std::string_view text) {
            seen.emplace_back(text);
            return Verdict::Refuse;
        }
        Events seen;
    } delegate;
    auto* input = stage.show(create<TextInput>("", 20));
    input->setText("地主");
    input->setDelegate(&delegate);
    input->attach();

    stage.type("ab\ncd");
    stage.pressBackspace();
    // The text after the line feed is not offered even though the line feed was refused; refusing
    // it keeps the input attached.
    EXPECT_THAT(delegate.seen, ElementsAre("ab", "\n", "主"));
    EXPECT_EQ(input->text(), "地主");
    EXPECT_TRUE(input->isAttached());
    // The delegate is a local that dies before the stage, so the input must let go of it here.
    input->setDelegate(nullptr);
}

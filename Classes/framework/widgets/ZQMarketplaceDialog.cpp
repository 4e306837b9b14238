#include "framework/widgets/ZQMarketplaceDialog.h"

#include "framework/widgets/ZQSimpleTextField.h"

using namespace engine;

namespace {

constexpr float kQuestionFontSize = 45;
constexpr Point kQuestionLift{0, 100};
constexpr Point kButtonRowLift{0, 50};
constexpr float kButtonGap = 100;

// A build setting: DOUDIZHU_SMS_NUMBER.
constexpr const char* kSmsServiceNumber = SMS_SERVICE_NUMBER;
constexpr float kFormFontSize = 55;
constexpr unsigned kFieldFontSize = 40;
constexpr Rect kFieldTextRect{150, 23, 388, 87};
constexpr Point kPhoneFieldPosition{0, 300};
constexpr Point kSerialFieldPosition{0, 100};

std::string textOf(const ZQSimpleTextField* field) {
    return field ? field->getText() : std::string();
}

} // namespace

ZQMarketplaceDialog* ZQMarketplaceDialog::create(std::string_view text, NineSliceSprite* background,
                                                 MenuItem* confirmButton, MenuItem* backButton,
                                                 Object* target, Selector selector) {
    return createQuestion(text, background, confirmButton, backButton, {target, std::move(selector)});
}

ZQMarketplaceDialog* ZQMarketplaceDialog::create(std::string_view text, NineSliceSprite* background,
                                                 MenuItem* confirmButton, MenuItem* backButton,
                                                 Function function) {
    return createQuestion(text, background, confirmButton, backButton, {.function = std::move(function)});
}

ZQMarketplaceDialog* ZQMarketplaceDialog::create(std::string_view text, std::string_view serialText,
                                                 NineSliceSprite* background, MenuItem* button,
                                                 Object* target, Selector selector) {
    auto* dialog = engine::create<ZQMarketplaceDialog>(text, kFormFontSize, background,
                                                       Callback{target, std::move(selector)});
    dialog->testInitNode(serialText, button);
    return dialog;
}

ZQMarketplaceDialog* ZQMarketplaceDialog::createQuestion(std::string_view text, NineSliceSprite* background,
                                                         MenuItem* confirmButton, MenuItem* backButton,
                                                         Callback callback) {
    auto* dialog =
        engine::create<ZQMarketplaceDialog>(text, kQuestionFontSize, background, std::move(callback));
    dialog->initNodes(confirmButton, backButton);
    return dialog;
}

std::string ZQMarketplaceDialog::getPhone() const {
    return textOf(_phoneField);
}

std::string ZQMarketplaceDialog::getSerialNumber() const {
    return textOf(_serialField);
}

void ZQMarketplaceDialog::initNodes(MenuItem* confirmButton, MenuItem* backButton) {
    _backButton = backButton;
    placeText(calcLabelPos() + kQuestionLift);
    addButtons({confirmButton, backButton}, calcBtnPos() + kButtonRowLift);
    menu()->alignInRow(kButtonGap);
    fitToWindow();
}

void ZQMarketplaceDialog::testInitNode(std::string_view serialText, MenuItem* button) {
    placeText(calcLabelPos());
    addButtons({button}, calcBtnPos());
    menu()->alignInRow(kButtonGap);
    _phoneField = addField(kSmsServiceNumber, kSmsServiceNumber, "common_greenbtn1.png", kPhoneFieldPosition);
    _serialField = addField("", serialText, "common_greenbtn2.png", kSerialFieldPosition);
    fitToWindow();
}

void ZQMarketplaceDialog::placeText(Point position) {
    label()->setPosition(position);
    const float widestLine = background()->preferredSize().width - borders().width;
    if (label()->contentSize().width > widestLine)
        label()->setDimensions({widestLine, 0});
}

ZQSimpleTextField* ZQMarketplaceDialog::addField(std::string_view placeholder, std::string_view text,
                                                 std::string_view picture, Point position) {
    auto* field =
        ZQSimpleTextField::create(placeholder, "", kFieldFontSize, engine::create<NineSliceSprite>(picture));
    field->setTextColor(colors::kBlack);
    field->setText(text);
    field->setDimensions(kFieldTextRect);
    addTouchable(field);
    addTouchable(field->getGestureRec());
    return panel()->addChild(field, {.at = position});
}

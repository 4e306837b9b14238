#pragma once

#include "framework/widgets/ZQDialog.h"

class ZQSimpleTextField;

// The purchase dialog: either a question with a confirm and a back button, or a form for paying by SMS.
class ZQMarketplaceDialog : public ZQDialog {
public:
    // The question. Its back button cancels.
    static ZQMarketplaceDialog* create(std::string_view text, engine::NineSliceSprite* background,
                                       engine::MenuItem* confirmButton, engine::MenuItem* backButton,
                                       engine::Object* target, Selector selector);
    static ZQMarketplaceDialog* create(std::string_view text, engine::NineSliceSprite* background,
                                       engine::MenuItem* confirmButton, engine::MenuItem* backButton,
                                       Function function);
    // The form, filled in with the SMS service number and the serial number.
    static ZQMarketplaceDialog* create(std::string_view text, std::string_view serialText,
                                       engine::NineSliceSprite* background, engine::MenuItem* button,
                                       engine::Object* target, Selector selector);

    ZQMarketplaceDialog(std::string_view text, float fontSize, engine::NineSliceSprite* background,
                        Callback callback)
        : ZQDialog(text, fontSize, background, std::move(callback)) {}

    // The panel keeps the size that its background was given.
    void autoResize(engine::Size /*minimumSize*/, engine::Size /*padding*/) {}

    // As the player left them. Empty for the question.
    std::string getPhone() const;
    std::string getSerialNumber() const;

private:
    static ZQMarketplaceDialog* createQuestion(std::string_view text, engine::NineSliceSprite* background,
                                               engine::MenuItem* confirmButton, engine::MenuItem* backButton,
                                               Callback callback);

    void initNodes(engine::MenuItem* confirmButton, engine::MenuItem* backButton);
    void testInitNode(std::string_view serialText, engine::MenuItem* button);
    void placeText(engine::Point position);
    ZQSimpleTextField* addField(std::string_view placeholder, std::string_view text, std::string_view picture,
                                engine::Point position);
    void onBtnTouched(engine::MenuItem* sender) override { finish(sender == _backButton); }

    engine::MenuItem* _backButton = nullptr;
    ZQSimpleTextField* _phoneField = nullptr;
    ZQSimpleTextField* _serialField = nullptr;
};

#pragma once

#include "framework/widgets/SpriteButton.h"
#include "room/chat/Page.h"

#include <span>

// The sets of expressions.
enum class chatType { Expression = 1, HappyBaby, Farmer };

// The two frames of an expression's button. The normal one's name is the expression's.
struct exprestype {
    std::string normal;
    std::string pressed;
};

// The chat panel's page of expressions, five to a row.
class RoomChat::expressionLayer : public Page {
public:
    explicit expressionLayer(RoomChat* panel);

    void changerdata(chatType set);
    void changetabView();
    // The number of frames of an expression of the shown set; 0 for any other name.
    unsigned getfps(std::string_view name) const;
    void exBTNCallback(engine::MenuItem* sender);

    // Reports the expression, unless the touch was scrolling the page.
    void onExpressionClicked(const std::string& name);

    std::size_t cellCount(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, std::size_t row) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void addCategoryButtons();

    engine::Menu* categoryMenu = nullptr;
    std::vector<exprestype> names;
    std::vector<engine::MenuItem*> categoryButtons;
};

// One row of expression buttons.
class RoomChat::expressioncell : public engine::TableCell, public ButtonDelegate {
public:
    expressioncell(RoomChat* panel, expressionLayer* parentPage, std::span<const exprestype> row);

    void onBtnTouchBegan(engine::Object*) override {}
    void onBtnTouchEnded(engine::Object*) override {}
    void onBtnTouchMoved(engine::Object*) override {}
    void onBtnTouchCancelled(engine::Object*) override {}
    void onBtnClick(engine::Object* sender) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    RoomChat* owner;
    expressionLayer* page;
    std::vector<SpriteButton*> buttons;
};

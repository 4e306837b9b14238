#pragma once

#include "engine/ui/MenuItem.h"
#include "framework/ZQSelector.h"
#include "lobby/shared/ListCell.h"
#include "lobby/shared/ListSource.h"
#include "lobby/shop/MarketplaceHelpDelegate.h"

// One of the goods, with its price and a buy button.
class MarketplaceTableViewCell : public ListCell {
public:
    MarketplaceTableViewCell();

    void setFullName(std::string_view text) { nameLabel->setText(text); }
    void setUnitPrice(std::string_view text) { unitPriceLabel->setText(text); }
    // The text is a number of fen.
    void setPrice(std::string_view text);
    void setItemImage(int goodsType);
    // Not kept alive.
    void setHelpDelegate(MarketplaceHelpDelegate* delegate) { helpDelegate = delegate; }
    // The buy button calls this in place of onBuyBtnTouched.
    void setCellTarget(engine::Object* target, ZQSelector<engine::Object*> selector);

    void onBuyBtnTouched();
    // Hands the purchase to the help delegate.
    void OnSchedule();

    int type = 0;
    std::string priceText;

private:
    engine::Label* nameLabel;
    engine::Label* priceLabel;
    engine::Label* unitPriceLabel;
    engine::Node* goodsPicture = nullptr;
    engine::MenuItem* buyItem;
    MarketplaceHelpDelegate* helpDelegate = nullptr;
};

struct MarketplaceGoods {
    std::string name;
    // A number of fen.
    std::string price;
    std::string unitPrice;
    int type = 0;
};

// The goods as the rows of a table view.
class MarketplaceTableViewDataSource
    : public ListSource<MarketplaceTableViewDataSource, MarketplaceGoods, MarketplaceTableViewCell> {
public:
    using goods = MarketplaceGoods;

    static std::unique_ptr<MarketplaceTableViewDataSource> creat(std::vector<goods> goodsList,
                                                                 MarketplaceHelpDelegate* delegate) {
        return create(std::move(goodsList), delegate);
    }
    void initSource(std::vector<goods> goodsList, MarketplaceHelpDelegate* delegate);

private:
    void fill(MarketplaceTableViewCell& cell, const goods& item) const override;

    MarketplaceHelpDelegate* helpDelegate = nullptr;
};

// Only a row's button reacts to a touch, not the row.
class MarketplaceTableViewDelegate : public engine::TableDelegate {};

#pragma once

#include "lobby/shared/ListCell.h"
#include "lobby/shared/ListSource.h"

// One past purchase: a picture and a name.
class PurchaseHistoryTableViewCell : public ListCell {
public:
    PurchaseHistoryTableViewCell();

    void setGoodsSprite(std::string_view file);
    void setGoodsName(std::string_view text) { nameLabel->setText(text); }

private:
    engine::Label* nameLabel;
    engine::Node* goodsPicture = nullptr;
};

// The list shows only the name and the picture.
struct PastPurchase {
    std::string name;
    std::string price;
    std::string pictureFile;
    std::string date;
    int type = 0;
};

// The past purchases as the rows of a table view.
class PurchaseHistoryTableViewDataSource
    : public ListSource<PurchaseHistoryTableViewDataSource, PastPurchase, PurchaseHistoryTableViewCell> {
public:
    using purchaseHistoryData = PastPurchase;

private:
    void fill(PurchaseHistoryTableViewCell& cell, const purchaseHistoryData& purchase) const override;
};

// The rows do not react to touches.
class PurchaseHistoryDelegate : public engine::TableDelegate {};

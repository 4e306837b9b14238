#include "lobby/shop/PurchaseHistoryTableView.h"

using namespace engine;

PurchaseHistoryTableViewCell::PurchaseHistoryTableViewCell()
    : nameLabel(addText("", 60, colors::kYellow, {400, 40})) {
    addSeparator();
}

void PurchaseHistoryTableViewCell::setGoodsSprite(std::string_view file) {
    removeChild(goodsPicture);
    goodsPicture = addIcon(file, {.at = {200, 80}});
}

void PurchaseHistoryTableViewDataSource::fill(PurchaseHistoryTableViewCell& cell,
                                              const purchaseHistoryData& purchase) const {
    cell.setGoodsSprite(purchase.pictureFile);
    cell.setGoodsName(purchase.name);
}

#include "lobby/shop/MarketplaceTableView.h"

#include "common/UserData.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Menu.h"
#include "lobby/shop/Price.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kPurchaseDelay = 0.1f;
// The background is the shop's narrower row, which can be stretched only here.
constexpr Rect kPlainStrip{{500, 40}, {20, 30}};
constexpr int kPriceZ = 100;
constexpr int kPriceTag = 1000;

struct GoodsKind {
    int type;
    const char* picture;
    const char* name;
};

constexpr GoodsKind kGoodsKinds[]{
    {1, "shop_coins1.png", "一小堆金币"},  {2, "shop_coins3.png", "一大堆金币"},
    {3, "shop_coins5.png", "一小袋金币"},  {4, "shop_coins6.png", "一大袋金币"},
    {9, "shop_coins7.png", "一小盒金币"},  {11, "shop_coins8.png", "一大盒金币"},
    {13, "mark_gift.png", "初级名望礼包"}, {15, "mark_gift.png", "中级名望礼包"},
    {16, "mark_gift.png", "高级名望礼包"}, {17, "mark_gift.png", "VIP钻石卡"},
};

GoodsKind kindOf(int type) {
    const auto* kind = std::ranges::find(kGoodsKinds, type, &GoodsKind::type);
    return kind != std::end(kGoodsKinds) ? *kind : GoodsKind{type, "mark_gift.png", ""};
}

} // namespace

MarketplaceTableViewCell::MarketplaceTableViewCell() {
    auto* background = add<NineSliceSprite>({.at = {0, 0}, .anchor = anchor::kBottomLeft},
                                            "market_cell_bg.png", kPlainStrip);
    const Size picture = background->originalSize();
    const float scale = cellSize().height / picture.height;
    background->setScale(scale);
    background->setPreferredSize({cellSize().width / scale, picture.height});

    nameLabel = addText("", 40, colors::kYellow, {250, 100});
    addText("价格:", 50, colors::kWhite, {780, 80});
    priceLabel = addText("", 50, colors::kWhite, {900, 80});
    priceLabel->place({.z = kPriceZ, .tag = kPriceTag});
    unitPriceLabel = addText("", 40, kDetailColor, {250, 27});
    addSeparator();
    buyItem = add<Menu>({.at = {0, 0}})
                  ->add<ImageMenuItem>({.at = {1565, 80}}, "shop_buy_btn.png", "shop_buy_btn_pr.png",
                                       [this] { onBuyBtnTouched(); });
}

void MarketplaceTableViewCell::setPrice(std::string_view text) {
    const int fen = priceInFen(text);
    priceLabel->setText(format("%d点(￥%.2f)", fen, static_cast<float>(fen) / kFenPerYuan));
}

void MarketplaceTableViewCell::setItemImage(int goodsType) {
    removeChild(goodsPicture);
    goodsPicture = addIcon(kindOf(goodsType).picture, {.at = {30, 20}, .anchor = anchor::kBottomLeft});
}

void MarketplaceTableViewCell::setCellTarget(Object* target, ZQSelector<Object*> selector) {
    buyItem->setHandler([target = Weak(target), selector = std::move(selector)](MenuItem* sender) {
        selector.perform(target.get(), sender);
    });
}

void MarketplaceTableViewCell::onBuyBtnTouched() {
    if (UserData::datashared()->getLoginType() != UserData::Guest)
        scheduleOnce("purchase", kPurchaseDelay, [this] { OnSchedule(); });
    else if (helpDelegate)
        helpDelegate->showDailog(String("游客用户不能购买商品"));
}

void MarketplaceTableViewCell::OnSchedule() {
    if (helpDelegate)
        helpDelegate->drawGoods(kindOf(type).name, type, priceInFen(priceText));
}

void MarketplaceTableViewDataSource::initSource(std::vector<goods> goodsList,
                                                MarketplaceHelpDelegate* delegate) {
    ListSource::initSource(std::move(goodsList));
    helpDelegate = delegate;
}

void MarketplaceTableViewDataSource::fill(MarketplaceTableViewCell& cell, const goods& item) const {
    cell.setFullName(item.name);
    cell.setPrice(item.price);
    cell.priceText = item.price;
    cell.setItemImage(item.type);
    cell.setUnitPrice(item.unitPrice);
    cell.type = item.type;
    cell.setHelpDelegate(helpDelegate);
}

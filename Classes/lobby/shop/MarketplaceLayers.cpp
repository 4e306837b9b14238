#include "lobby/shop/MarketplaceLayers.h"

#include "common/HostBridge.h"
#include "framework/widgets/FittedText.h"
#include "framework/widgets/ZQAutoAdjustScrollView.h"
#include "lobby/shared/Buttons.h"
#include "lobby/shared/Waiting.h"
#include "lobby/shop/Price.h"
#include "room/Requests.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGoodsTimeout = 15;
constexpr int kRowWidth = 643;
constexpr int kRowHeight = 111;
constexpr int kViewHeight = 3 * kRowHeight;
constexpr int kIconCount = 8;

} // namespace

void MarketplaceScene::ShopLayer::onEnterStage() {
    Layer::onEnterStage();
    getGoodsData();
}

void MarketplaceScene::ShopLayer::onLeaveStage() {
    Layer::onLeaveStage();
    removeAllChildren();
}

void MarketplaceScene::ShopLayer::getGoodsData() {
    if (mallItems)
        return;
    auto request = signedRequest<COpenMall>();
    request.set_type(0);
    askServer<SMallItems>({this, "正在连接服务器", kGoodsTimeout}, request,
                          [this](ZQNetError*, const SMallItems* goods) {
                              if (!goods)
                                  return;
                              mallItems = *goods;
                              showGoodsItems();
                          });
}

void MarketplaceScene::ShopLayer::showGoodsItems() {
    // A return from the background during the wait asks again, and then both requests are answered.
    ownerScene->removeChild(goodsScrollView);
    goodsScrollView = ownerScene->addChild(ZQAutoAdjustScrollView::create(), {.at = {66, 60}});
    goodsScrollView->setDirection(ScrollDirection::Vertical);
    goodsScrollView->setViewSize({kRowWidth, kViewHeight});
    goodsScrollView->setCellSize({kRowWidth, kRowHeight});
    if (!mallItems)
        return;

    const int height = (mallItems->items_size() + 1) * kRowHeight;
    goodsScrollView->setScrollSize({kRowWidth, height});
    goodsScrollView->setOffset({0, kViewHeight - height});
    for (int index = 0; index < mallItems->items_size(); ++index)
        goodsScrollView->content()->addChild(
            makeRow(mallItems->items(index), index),
            {.at = {0, height - (index + 1) * kRowHeight}, .anchor = anchor::kBottomLeft});
}

Node* MarketplaceScene::ShopLayer::makeRow(const SMallItems::MallItemInfo& item, int index) {
    const int price = priceInFen(item.price());

    auto* row = engine::create<Sprite>("market_cell_bg.png");
    row->add<Sprite>({.at = {50, 55}, .scale = 0.5f},
                     format("shop_coins%d.png", std::min(index + 1, kIconCount)));
    const auto write = [row](std::string_view text, float fontSize, Color color, Point left, float right) {
        auto* label = row->add<Label>({.at = left, .anchor = anchor::kLeft, .color = color}, "", fontSize);
        setFittedText(*label, text, right - left.x);
    };
    write(item.name(), 35, colors::kYellow, {122, 80}, 470);
    write(item.description(), 30, {60, 110, 150}, {130, 35}, 340);
    write(format("￥%.2f", static_cast<double>(price) / kFenPerYuan), 30, colors::kWhite, {350, 35}, 470);

    auto* button = dimmingButton("market_btn_buy.png", [this](MenuItem* sender) { onBuyBtnTouched(sender); });
    button->setTag(price);
    row->add<Menu>({.at = {540, 55}}, button);
    return row;
}

void MarketplaceScene::ShopLayer::onBuyBtnTouched(const Node* sender) {
    const int price = sender->tag();
    if (price >= 0)
        buy(static_cast<float>(price) / kFenPerYuan);
}

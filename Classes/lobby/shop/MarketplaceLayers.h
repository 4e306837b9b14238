#pragma once

#include "engine/scene/Layer.h"
#include "lobby/shop/MarketplaceScene.h"
#include "server/MsgType.pb.h"

class ZQAutoAdjustScrollView;

// The shop's background.
class MarketplaceScene::BaseLayer : public engine::Layer {
public:
    static BaseLayer* create(MarketplaceScene* owner) { return engine::create<BaseLayer>(owner); }
    explicit BaseLayer(MarketplaceScene* owner) : ownerScene(owner) {}

    MarketplaceScene* const ownerScene;
};

// Asks for the goods until it has them, and lists them.
class MarketplaceScene::ShopLayer : public engine::Layer {
public:
    static ShopLayer* create(MarketplaceScene* owner) { return engine::create<ShopLayer>(owner); }
    explicit ShopLayer(MarketplaceScene* owner) : ownerScene(owner) {}

    void getGoodsData();
    void showGoodsItems();
    // The sender's tag is the price in fen.
    void onBuyBtnTouched(const engine::Node* sender);

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    engine::Node* makeRow(const SMallItems::MallItemInfo& item, int index);

    MarketplaceScene* const ownerScene;
    std::optional<SMallItems> mallItems;
    // A child of the scene, so that it outlasts this layer's absences from the stage.
    ZQAutoAdjustScrollView* goodsScrollView = nullptr;
};

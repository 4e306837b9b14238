#pragma once

#include "lobby/shared/LobbyScene.h"
#include "lobby/shop/MarketplaceHelpDelegate.h"

class ZQMarketplaceDialog;

// The shop. It lists the server's goods and hands a purchase to the host's payment, of which it hears no
// more.
class MarketplaceScene : public LobbyScene, public MarketplaceHelpDelegate {
public:
    class BaseLayer;
    class ShopLayer;

    MarketplaceScene();

    void onStateEnter(engine::String* from, engine::Object* context) override;
    void onBackKey() override;

    void showLabel() override {}
    void showDailog(engine::String text) override;
    void drawGoods(const char*, int, int) override {}

    // The answer to the purchase form: pays by text message. Does nothing without a form.
    void testGoods(engine::Object* sender, bool cancelled);
    void onShopTouch(engine::Object*) {}
    void onPurchasedTouch(engine::Object*) {}
    void onMarketplaceTouch(engine::Object*, bool) {}

    engine::Weak<ZQMarketplaceDialog> purchaseForm;
    engine::Weak<BaseLayer> baseLayer;
    engine::Weak<ShopLayer> shopLayer;

private:
    void initNode();
};

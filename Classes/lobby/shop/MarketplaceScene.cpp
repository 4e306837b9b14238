#include "lobby/shop/MarketplaceScene.h"

#include "common/HostBridge.h"
#include "framework/ZQSceneManager.h"
#include "lobby/shared/Dialogs.h"
#include "lobby/shop/MarketplaceLayers.h"

using namespace engine;

MarketplaceScene::MarketplaceScene()
    : LobbyScene({SceneNames::kMarketplace, Entrance::CrossFade, 0.1f, Keys::AfterTransition}) {}

void MarketplaceScene::onStateEnter(String* from, Object* context) {
    initNode();
    LobbyScene::onStateEnter(from, context);
}

void MarketplaceScene::initNode() {
    baseLayer = addChild(BaseLayer::create(this));
    shopLayer = addChild(ShopLayer::create(this));
    baseLayer->add<Sprite>({.anchor = anchor::kBottomLeft}, "market_bg.jpg");
}

void MarketplaceScene::onBackKey() {
    ZQSceneManager::shared()->popSceneWithContext(this);
}

void MarketplaceScene::showDailog(String text) {
    showAlert(this, text.text());
}

void MarketplaceScene::testGoods(Object*, bool cancelled) {
    if (cancelled || !purchaseForm)
        return;
    showAlert(this, "发送成功");
    sendMSG(purchaseForm->getSerialNumber(), purchaseForm->getPhone());
}

/*
 * Shows one list at a time on a bare page and checks its labels, pictures and taps without a
 * server. The fixture is itself the shop's delegate, so whatever a tap asks for ends up as text in
 * one list that the tests compare.
 */
#include "common/UserData.h"
#include "lobby/missions/MissionAccomplishTableView.h"
#include "lobby/shared/WidePage.h"
#include "lobby/shop/MarketplaceTableView.h"
#include "lobby/shop/PurchaseHistoryTableView.h"
#include "support/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class Lists : public testing::Test, public MarketplaceHelpDelegate {
protected:
    void show(std::unique_ptr<TableDataSource> rows) {
        source = std::move(rows);
        game.start();
        addWidePage(game.scene())->add<TableView>({}, source.get(), WidePage::kDesignSize);
        game.step();
    }

    void showLabel() override {}
    void showDailog(String text) override { asked.push_back(text.text()); }
    void drawGoods(const char* name, int type, int price) override {
        asked.push_back(format("%s/%d/%d", name, type, price));
    }

    std::vector<std::string> asked;
    // The table gets only a bare pointer to these rows. Members are destroyed in reverse order, so
    // the game goes first and the rows outlive it.
    std::unique_ptr<TableDataSource> source;
    support::Game game;
};

TEST_F(Lists, GoodsAreBoughtByAccountsButNotByGuests) {
    show(MarketplaceTableViewDataSource::creat(
        {{"6万金币", "600", "1万金币/元", 3}, {"神秘礼包", "免费", "每人一份", 5}}, this));
    // A price is in points, a hundred to the yuan: "600" becomes ￥6.00, and "免费", which is no
    // number, becomes 0.
    EXPECT_THAT(game.texts(), IsSupersetOf({"6万金币", "600点(￥6.00)", "1万金币/元", "0点(￥0.00)"}));
    EXPECT_TRUE(game.findPicture("shop_coins5.png") && game.findPicture("mark_gift.png"));

    const auto buyEverything = [&] {
        for (const Sprite* button : game.findPictures("shop_buy_btn.png")) {
            game.tap(button);
            game.advance(0.2f);
        }
        // Empties the list as it returns it, so the second round doesn't see the first one's
        // entries.
        return std::exchange(asked, {});
    };
    EXPECT_THAT(buyEverything(), ElementsAre("一小袋金币/3/600", "/5/0"));
    // Set after the table was built: the login type has to be looked up at the tap, not when the
    // rows are made.
    UserData::datashared()->setLoginType(UserData::Guest);
    EXPECT_THAT(buyEverything(), ElementsAre("游客用户不能购买商品", "游客用户不能购买商品"));
}

TEST_F(Lists, PastPurchasesShowTheirNameAndPicture) {
    show(PurchaseHistoryTableViewDataSource::create(
        {{.name = "一大盒金币", .pictureFile = "shop_coins8.png"}}));
    EXPECT_THAT(game.texts(), ElementsAre("一大盒金币"));
    EXPECT_TRUE(game.findPicture("shop_coins8.png"));
}

TEST_F(Lists, FinishedTasksOfferTheirReward) {
    show(MissionAccomplishTableViewDataSource::create({{"赢4局游戏", "400", true, 4}}));
    game.tap(game.findLabel("领取奖励"));
    EXPECT_THAT(game.texts(), ElementsAre("赢4局游戏", "进度：", "4/4", "奖励:", "400", "领取奖励"));
}

} // namespace

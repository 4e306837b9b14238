/*
 * Opens the shop from the hall, lets the peer answer, withhold or delay the list of goods, and
 * reads the outcome from the screen and from the calls made to the host. Purchases show up only as
 * host call texts such as "buy(1.99)", and takeHostCalls() hands over those gathered so far.
 * Further tests cover the parsing of prices, the picture that the closing shop leaves to the
 * cross-fade, and the purchase by text message.
 */
#include "lobby/LobbyFixture.h"

#include "engine/app/View.h"
#include "engine/ui/ScrollView.h"
#include "framework/widgets/CustomUIHelper.h"
#include "lobby/shop/MarketplaceScene.h"
#include "lobby/shop/Price.h"

#include <algorithm>
#include <climits>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::string_view kWaiting = "正在连接服务器";

TEST(Price, IsTheNumberAtTheStartOfTheText) {
    // Leading blanks and a plus are skipped and reading stops at the first character that is no
    // digit, so "1.5" gives 1. Text without a number gives 0. 4294967297 is 2^32 + 1, which would
    // wrap to 1 in 32 bits and must end at INT_MAX instead.
    const std::pair<std::string_view, int> cases[]{
        {"600", 600}, {" \t+199元", 199}, {"-5", -5}, {"1.5", 1},
        {"", 0},      {"abc", 0},         {"--1", 0}, {"4294967297", INT_MAX}};
    for (const auto& [text, fen] : cases)
        EXPECT_EQ(priceInFen(text), fen) << text;
}

class Shop : public LobbyFixture {
protected:
    using LobbyFixture::LobbyFixture;

    void SetUp() override {
        reachHall();
        // Throws away the calls made on the way to the hall, so each test sees its own only.
        takeHostCalls();
    }

    void enter() {
        game.tapPicture("hall_dock_market.png");
        game.finishTransition();
        roundTrip();
    }

    void leave() {
        game.pressBack();
        game.settleOn(SceneNames::kHall);
    }
};

TEST_F(Shop, PaysEachRowsPriceInYuanUnlessItIsNegative) {
    peer.answer<COpenMall>(LobbyPeer::goods({"199", "free", "-600"}));
    enter();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"商品1", "一些金币", "￥1.99", "￥0.00"}));
    // All three buttons are tapped, yet two purchases follow: 199 fen is 1.99 yuan, "free" reads
    // as 0 and can still be bought, and -600 is refused.
    for (const Sprite* button : game.findPictures("market_btn_buy.png"))
        game.tap(button);
    EXPECT_THAT(takeHostCalls(), ElementsAre("buy(1.99)", "buy(0)"));

    game.visitBackground();
    EXPECT_THAT(game.findPictures("market_cell_bg.png"), SizeIs(3));
    const auto asked = requests<COpenMall>();
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].bid(), LobbyPeer::kSignInId);
    EXPECT_TRUE(asked[0].has_type());
    leave();
}

TEST_F(Shop, ALongListScrollsByRowsAndItsHiddenRowsCannotBeBought) {
    peer.answer<COpenMall>(LobbyPeer::goods({"100", "200", "300", "400", "500", "600", "700", "800", "900"}));
    enter();
    EXPECT_THAT(game.findPictures("shop_coins8.png"), SizeIs(2));
    constexpr Point kTopButton{606, 337};
    // The drag of 130 points comes to rest one row on. The top button then belongs to the second
    // row, 200 fen or 2 yuan, while the tap 111 points away falls on the first row, now out of
    // view, and buys nothing.
    game.drag({300, 100}, {300, 230});
    game.advance(0.3f);
    game.tap(kTopButton);
    game.tap(kTopButton + Point{0, 111});
    EXPECT_THAT(takeHostCalls(), ElementsAre("buy(2)"));
}

TEST_F(Shop, StaysEmptyAndSilentWhenTheGoodsNeverCome) {
    peer.ignore<COpenMall>();
    enter();
    // The waiting text must last beyond 14.5 seconds and be gone by 15.5, without any message in
    // its place.
    game.advance(14.5f);
    EXPECT_THAT(game.texts(), ElementsAre(kWaiting));
    game.advance(1);
    EXPECT_THAT(game.texts(), IsEmpty());
    leave();
}

TEST_F(Shop, TheOutcomeOfAnEarlierVisitLeavesTheNextOneWaiting) {
    peer.ignore<COpenMall>();
    enter();
    leave();
    game.advance(10);
    enter();
    leave();
    enter();

    // Ten seconds before this visit and six within it make 16 since the first request, past its
    // time-out, but only six since the latest one.
    game.advance(6);
    EXPECT_THAT(game.texts(), ElementsAre(kWaiting)) << "after the first visit's time-out";
    // Replies come in the order of the requests, so this one belongs to the second visit and its
    // goods must not appear; the next is the third visit's own.
    peer.send(LobbyPeer::goods({"100"}));
    roundTrip();
    EXPECT_THAT(game.texts(), ElementsAre(kWaiting)) << "after the second visit's reply";
    peer.send(LobbyPeer::goods({"300"}));
    game.awaitText("￥3.00");
    EXPECT_FALSE(shows(kWaiting));
}

TEST_F(Shop, AReturnFromTheBackgroundDuringTheWaitGivesOneList) {
    peer.ignore<COpenMall>();
    enter();
    game.visitBackground();
    roundTrip();
    // Two replies arrive, enough even if the return asked a second time, and still one list may be
    // built.
    peer.send(LobbyPeer::goods({"100"}));
    peer.send(LobbyPeer::goods({"100"}));
    game.settleOn(SceneNames::kMarketplace);
    EXPECT_THAT(game.findAll<ScrollView>(), SizeIs(1));
}

class DrawnShop : public Shop {
protected:
    DrawnShop() : Shop({.drawEveryFrame = true}) {}
};

// The shop lets go of its nodes as soon as it is left. The hall's cross-fade begins all the same from the
// shop as the screen showed it, not from a black frame.
TEST_F(DrawnShop, GivesWayToTheHallFromItsLastPicture) {
    enter();
    const Image shown = game.screenshot();
    const Point middle = View::shared().toPixel({400, 240});
    // If the middle were black, an empty first frame could pass for the shop.
    ASSERT_NE(shown.at(middle.x, middle.y), colors::kBlack);

    game.pressBack();
    // Makes sure that the second picture is taken during the cross-fade and not of the shop still
    // standing.
    ASSERT_TRUE(Director::shared().isChangingScene());
    const Image first = game.screenshot();
    ASSERT_EQ(first.size(), shown.size());
    EXPECT_TRUE(
        std::equal(shown.data(), shown.data() + shown.size().width * shown.size().height, first.data()))
        << "the cross-fade's first frame is not the shop as it was shown";
    game.settleOn(SceneNames::kHall);
}

TEST_F(Shop, AConfirmedPurchaseFormIsSentAsATextMessage) {
    auto* shop = game.open<MarketplaceScene>(SceneNames::kMarketplace);
    // A form that was not confirmed sends nothing.
    shop->testGoods(nullptr, false);
    EXPECT_THAT(takeHostCalls(), IsEmpty());

    // The form is built by hand with the shop's own callback, so tapping its confirm button runs
    // testGoods() as a real purchase would. The message carries the goods' code "A1" and the
    // form's phone number.
    shop->purchaseForm = ZQMarketplaceDialog::create(
        "购买", "A1", create<NineSliceSprite>("login_info_bg.png"),
        create<ImageMenuItem>("leave.png", "leave.png"), shop, &MarketplaceScene::testGoods);
    const std::string phone = shop->purchaseForm->getPhone();
    shop->purchaseForm->presentOnNode(shop);
    game.tapPicture("leave.png");
    EXPECT_THAT(takeHostCalls(), ElementsAre("sendMSG(A1, " + phone + ")"));
    EXPECT_TRUE(shows("发送成功"));
}

} // namespace

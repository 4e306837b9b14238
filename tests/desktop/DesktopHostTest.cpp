/*
 * Plays the whole game through its screens with the desktop host behind it: coins, shop, renaming,
 * the player's page and the starting scene. A test first calls startHost, hands the returned port
 * to the game and then taps and types as a player would. Results are read from the screen, from
 * the shared UserData and, for coins, from the stored accounts.
 */
#include "hosts/desktop/DesktopHost.h"

#include "common/HostBridge.h"
#include "common/UserData.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"
#include "framework/widgets/ZQSimpleTextField.h"
#include "practice_server/PracticeServer.h"
#include "support/LobbyGame.h"
#include "support/LobbyPeer.h"
#include "support/TablePlayer.h"

#include <gmock/gmock.h>

namespace {

// A tap here lies outside the open panel or message and closes it; for a name being edited it also
// ends the edit.
constexpr engine::Point kBesideThePanels{20, 240};

// The whole game with the desktop's own host.
struct Desktop : testing::Test {
    uint16_t startHost(const desktop::Options& options = {}) {
        // Replaces an earlier host, if there is one. The port is read afterwards because starting
        // the host is what sets it in UserData.
        host.emplace(options);
        return static_cast<uint16_t>(UserData::datashared()->serverPort);
    }

    void closeMessage(std::string_view text) {
        EXPECT_NE(game.findLabelContaining(text), nullptr) << testing::PrintToString(game.texts());
        game.tap(kBesideThePanels);
        EXPECT_EQ(game.findLabelContaining(text), nullptr);
    }

    void tapAndSettle(std::string_view picture, std::string_view scene = SceneNames::kHall) {
        game.tapPicture(picture);
        // Gives the tap three steps to act before settleOn, since with the hall as target the game
        // may already be on the right scene.
        game.step(3);
        game.settleOn(scene);
    }

    void renameTo(std::string_view name) {
        game.tapPicture("modify.png");
        // Twenty backspaces empty the field, provided the old name is no longer than that.
        game.pressBackspace(20);
        game.type(name);
        game.tap(kBesideThePanels);
        game.settleOn(SceneNames::kHall);
    }

    // Leaves the game in the marketplace, so the caller has to go back to reach the hall.
    void buyFirstGoods() {
        tapAndSettle("hall_dock_market.png", SceneNames::kMarketplace);
        game.tap(game.findPictures("market_btn_buy.png").at(0));
    }

    static const UerInformation& player() { return *UserData::datashared()->getInformation(); }

    // Declared before host, so that host is destroyed first, while the game still exists.
    support::LobbyGame game;
    std::optional<desktop::DesktopHost> host;
};

TEST_F(Desktop, EarnedAndBoughtCoinsReachTheHallAndASecondCopyOfTheGame) {
    game.reachHall(startHost());
    // 5000 coins at the start, 2000 earned and 2000 bought make 9000; the refused exchange takes
    // nothing.
    EXPECT_EQ(player().ibean(), 5000u);

    tapAndSettle("hall_dock_ZJB.png");
    EXPECT_EQ(player().ibean(), 7000u);
    closeMessage("2000 练习金币");

    buyFirstGoods();
    closeMessage("没有收取任何费用");
    game.pressBack();
    game.settleOn(SceneNames::kHall);
    EXPECT_EQ(player().ibean(), 9000u);

    tapAndSettle("hall_dock_QHF.png");
    closeMessage("不提供兑换");
    // A second server on the same folder finds the 9000, so the coins are on disk and not just in
    // the running host.
    EXPECT_EQ(practice::PracticeServer({.dataDir = game.dataDirectory()}).coins(getDeviceId()), 9000);
}

TEST_F(Desktop, RenamingRenamesTheAccountOrSaysThatItDidNot) {
    game.reachHall(startHost());
    tapAndSettle("hall_dock_userInfo.png");
    renameTo("老张");
    EXPECT_EQ(player().uname(), "老张");

    // Two blanks do not count as a name: a message appears and the old name stays.
    renameTo("  ");
    closeMessage("改名没有成功");
    EXPECT_EQ(player().uname(), "老张");
}

TEST_F(Desktop, ThePlayersPageChangesTheNameAndTheSexThatTheHallShows) {
    game.reachHall(startHost());
    game.open(SceneNames::kPlayerInfo);
    // back() takes the last of the marks not chosen, which here selects the female sex, as the
    // label 女 confirms later.
    game.tap(game.findPictures("set_chose_n.png").back());
    game.tap(game.find<ZQSimpleTextField>());
    game.pressBackspace(20);
    // The line end finishes the input before the save button is tapped.
    game.type("小红\n");
    game.tap(game.findLabel("保存"));
    game.settleOn(SceneNames::kHall);

    tapAndSettle("hall_dock_userInfo.png");
    EXPECT_EQ(game.find<engine::TextInput>()->text(), "小红");
    EXPECT_TRUE(game.findLabel("女"));
    EXPECT_EQ(player().uname(), "小红");

    game.tap(kBesideThePanels);
    // The page is opened a second time to see that it starts from the saved name and sex.
    game.open(SceneNames::kPlayerInfo);
    EXPECT_TRUE(game.findPicture("room_photo_defaultfemale.png"));
    EXPECT_EQ(game.find<ZQSimpleTextField>()->getText(), "小红");
}

TEST_F(Desktop, AgainstAnotherServerNoServiceIsAvailable) {
    support::LobbyPeer peer;
    // With another server's address given, earning, renaming and buying each bring a message
    // instead of a result. Neither a refresh flag nor an accounts file may be left behind.
    game.reachHall(startHost({.server = desktop::ServerAddress{"127.0.0.1", peer.port()}}));

    tapAndSettle("hall_dock_ZJB.png");
    closeMessage("不提供赚金币");
    tapAndSettle("hall_dock_userInfo.png");
    renameTo("老张");
    closeMessage("不提供改名");
    game.pressBack();
    buyFirstGoods();
    closeMessage("不提供购买");

    EXPECT_FALSE(UserData::getRefreshUserDataFlag());
    EXPECT_FALSE(std::filesystem::exists(game.dataDirectory() + "/accounts.db"));
    EscGame();
    EXPECT_TRUE(engine::Director::shared().hasEnded());
}

TEST_F(Desktop, TheRoomSceneIsTheSinglePlayerTableAndOpensOnce) {
    game.launch(startHost({.scene = "RoomScene"}));
    game.finishTransition();
    // The hall comes first and the room opens on top of it, which is why popping the room leads
    // back there.
    game.settleOn(SceneNames::kHall);
    game.settleOn(SceneNames::kRoom);
    const support::TablePlayer table(game);
    // A player is dealt 17 cards and can hold more once the bottom cards are added, hence at least
    // 17.
    EXPECT_TRUE(game.advanceUntil([&] { return table.hand().size() >= 17; }));

    ZQSceneManager::shared()->popSceneWithContext(nullptr);
    game.settleOn(SceneNames::kHall);
    // Gives the game time to open the room again, which it must not do: the scene option takes
    // effect once.
    game.advance(1);
    EXPECT_EQ(game.sceneName(), SceneNames::kHall);
}

TEST_F(Desktop, TheLoadingSceneLeadsToTheHall) {
    game.launch(startHost({.scene = "LoadingScene"}));
    game.finishTransition();
    // The hall comes first here too, then the requested scene, which moves on to the hall without
    // a tap.
    game.settleOn(SceneNames::kHall);
    game.settleOn(SceneNames::kLoading);
    EXPECT_TRUE(game.advanceUntil([&] { return game.sceneName() == SceneNames::kHall; }));
}

} // namespace

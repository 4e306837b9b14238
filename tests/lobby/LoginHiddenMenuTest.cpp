/*
 * Drives the drawer by taps, drags and the back key, and judges it by its tab's height, its arrow
 * picture and its dimming. Whether the drawer or the scene below took a back key shows in the host
 * calls, since only the scene makes one. The scene is opened before the menu is shown on it, which
 * the order of the fixture's members ensures.
 */
#include "LobbyFixture.h"

#include "common/UserData.h"
#include "lobby/account/LoginHiddenMenu.h"
#include "lobby/account/LoginPlatformDelegate.h"
#include "lobby/account/LoginScene.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The drawer on the account scene, whose back key asks the host to quit.
class Drawer : public LobbyFixture {
protected:
    Node* tab() const { return game.findPicture("login_hm_control.png"); }
    float height() const { return game.findPicture("login_hm_bg.png")->contentSize().height; }

    void dragTab(float distance) {
        const Point from = tab()->worldBox().center();
        game.drag(from, from + Point{0, distance}, 2);
    }

    // Gives the movement 0.3 seconds to end, then compares exactly: the tab rests at 0 when closed
    // and at the background's full height when open.
    testing::AssertionResult settles(bool open) {
        game.advance(0.3f);
        const bool arrowIsRight = game.findPicture(open ? "login_hm_arrowdown.png" : "login_hm_arrowup.png");
        if (arrowIsRight && tab()->position().y == (open ? height() : 0) &&
            menu->opacity() == (open ? 130 : 0))
            return testing::AssertionSuccess();
        // The plus promotes the opacity, so that a byte-sized value prints as a number and not as
        // a character.
        return testing::AssertionFailure() << "y " << tab()->position().y << ", dimming " << +menu->opacity();
    }

    bool sceneGetsBackKey() {
        game.pressBack();
        return !takeHostCalls().empty();
    }

    LoginScene* scene = game.open<LoginScene>(SceneNames::kLogin);
    Ref<LoginHiddenMenu> menu = game.show(LoginHiddenMenu::create());
};

constexpr bool kOpen = true;
constexpr bool kClosed = false;
// On the tab, beside the form's buttons.
constexpr Point kClosedTab{200, 30};

TEST_F(Drawer, ATapOpensItAndATapOrTheBackKeyClosesIt) {
    // The last closer taps a button of the form under the open drawer. That tap may close the
    // drawer but must not reach the button, which would then show music_off.png.
    const std::function<void()> closers[]{[&] { game.tap(tab()); }, [&] { EXPECT_FALSE(sceneGetsBackKey()); },
                                          [&] { game.tapPicture("music_on.png"); }};
    for (const auto& close : closers) {
        game.tap(kClosedTab);
        EXPECT_TRUE(settles(kOpen));
        close();
        EXPECT_TRUE(settles(kClosed));
        EXPECT_TRUE(sceneGetsBackKey());
    }
    EXPECT_EQ(game.findPicture("music_off.png"), nullptr) << "the form got a touch through the open drawer";
}

TEST_F(Drawer, ADragOpensItOnlyBeyondHalfItsHeight) {
    // Exactly half the height still falls back, and two units more open it. The open case comes
    // last because the next drag starts from an open drawer.
    const std::pair<float, bool> cases[]{{height() / 2, kClosed}, {-20, kClosed}, {height() / 2 + 2, kOpen}};
    for (const auto& [distance, open] : cases) {
        game.drag(kClosedTab, kClosedTab + Point{0, distance}, 2);
        EXPECT_TRUE(settles(open)) << distance;
    }
    // Pulls the open tab down to 10 units above its closed place, well under half.
    dragTab(10 - height());
    EXPECT_TRUE(settles(kClosed));

    game.press(kClosedTab);
    game.moveTo(kClosedTab + Point{0, 80});
    // A move that would take the tab above its open place is ignored, not clamped, so the tab
    // stays at 80.
    game.moveTo(kClosedTab + Point{0, height() + 1});
    EXPECT_EQ(tab()->position().y, 80);
    game.cancelTouch();
    // A cancelled touch puts the tab back at once, with no time passing.
    EXPECT_EQ(tab()->position().y, 0);
}

TEST_F(Drawer, ItLeavesNoKeyReceiverOrBlockerBehind) {
    menu->showMenu(false);
    dragTab(-10); // Opens it a second time.
    // One back key must be enough to close it. A second key receiver left by the second opening
    // would swallow the next key, which the scene should get.
    game.pressBack();
    EXPECT_TRUE(sceneGetsBackKey());

    menu->showMenu(false);
    // Removed while still open, so the key receiver and the touch blocker have to go with it.
    menu->removeFromParent();
    game.tap(kClosedTab);
    EXPECT_TRUE(sceneGetsBackKey());
    game.tapPicture("music_on.png");
    EXPECT_NE(game.findPicture("music_off.png"), nullptr);
}

TEST_F(Drawer, ItReportsTheChosenMethodToItsDelegate) {
    menu->showMenu(false);
    game.tapPicture("login_hm_btn.png");
    EXPECT_EQ(UserData::datashared()->getLoginType(), UserData::OwnAccount);
    menu->setDelegate(scene);
    // The same button now yields Guest, which shows that the choice went through the scene.
    game.tapPicture("login_hm_btn.png");
    EXPECT_EQ(UserData::datashared()->getLoginType(), UserData::Guest);

    LoginPlatformDelegate platforms;
    menu->setDelegate(&platforms);
    menu->onQQLoginTouched(nullptr);
    menu->onSinaLoginTouched(nullptr);
    menu->onRenRenLoginTouched(nullptr);
    EXPECT_THAT(takeHostCalls(), ElementsAre("PlatformLogin(2)", "PlatformLogin(3)", "PlatformLogin(4)"));
}

} // namespace

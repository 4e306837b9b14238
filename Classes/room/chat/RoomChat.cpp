/*
 * Builds the panel with its background, three tabs and a first page, and swaps the page whenever a
 * tab is picked. A page hands the player's choice to chooseExpression or chooseText, which tell
 * the delegate and then take the panel off its parent. Entering the stage claims the back key and
 * the touches and asks for the large pictures; leaving it gives all of these back.
 */
#include "room/chat/RoomChat.h"

#include "engine/app/View.h"
#include "engine/core/String.h"
#include "engine/graphics/Texture.h"
#include "framework/ZQKeypadDispatcher.h"
#include "framework/ZQTouchBlocker.h"
#include "room/chat/commonLayer.h"
#include "room/chat/expressionLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kBackground = "room_chat_bg2.png";
constexpr std::string_view kFirstExpression = "expression1.png";
constexpr Point kFirstTabAt{81, 42};
constexpr int kTabSpacing = 150;
constexpr std::string_view kAwaitPictures = "await pictures";

} // namespace

RoomChat::RoomChat() {
    initLayer();
}

RoomChat::~RoomChat() = default;

void RoomChat::initLayer() {
    touchBlocker = ZQTouchBlocker::create();
    setAnchor(anchor::kBottomLeft);
    background = add<Sprite>({.anchor = anchor::kBottomLeft}, kBackground);
    // The expressions' sheet is reached through the texture of one of its frames, which is why the
    // sheet has to be there before the panel is created.
    largePictures = {background->texture(), spriteFrame(kFirstExpression)->texture()};

    tabMenu = add<Menu>({.at = {0, 0}});
    // A tab's value is its picture number, its tag and, less ExpressionTab, its place in the row:
    // HistoryTab is 3 and lies at x = 81 + 150 * 2 = 381.
    for (const int tab : {ExpressionTab, PhraseTab, HistoryTab}) {
        const std::string lit = format("room_chat_btn_over_%d.png", tab);
        tabButtons.push_back(tabMenu->add<ImageMenuItem>(
            {.at = kFirstTabAt + Point{kTabSpacing * (tab - ExpressionTab), 0}, .tag = tab},
            format("room_chat_btn_%d.png", tab), lit, lit,
            [this](MenuItem* sender) { chattypeCallback(sender); }));
    }
    // Opens the first tab as if it had been tapped. The buttons must all exist by now, since the
    // callback enables or disables each of them.
    chattypeCallback(tabButtons.front());

    touchBlocker->addTouchable(tabMenu);
    touchBlocker->addTouchable(this);
    enableTouch(0, Swallow::No);
}

// The selected tab is the disabled one.
void RoomChat::chattypeCallback(MenuItem* sender) {
    removeChild(page);
    page = addChild(createPage(Tab(sender->tag())));
    for (MenuItem* button : tabButtons)
        button->setEnabled(button != sender);
}

RoomChat::Page* RoomChat::createPage(Tab tab) {
    if (tab == ExpressionTab)
        return engine::create<expressionLayer>(this);
    return engine::create<commonLayer>(this, tab == HistoryTab);
}

void RoomChat::chooseExpression(const std::string& name, unsigned frames) {
    if (delegate)
        delegate->showAnimation(name, frames);
    // This comes last, even without a delegate: it may free the panel, so no member can be used
    // after it.
    removeFromParent();
}

void RoomChat::chooseText(const std::string& text) {
    if (delegate)
        delegate->showCommand(text);
    removeFromParent();
}

bool RoomChat::onTouchBegan(const Touch& touch) {
    // The touch is compared in world coordinates with the box of the background picture, not with
    // the panel's own size.
    if (!background->worldBox().contains(touch.location))
        removeFromParent();
    return false;
}

bool RoomChat::picturesArePrepared() const {
    return std::ranges::all_of(largePictures,
                               [](Texture* picture) { return View::shared().isPrepared(*picture); });
}

// Until its pictures are ready, the panel is open but not seen, which is a few frames at each opening, since
// the pictures go when it closes. Meanwhile it takes the touches and the back key as when it is seen.
void RoomChat::onEnterStage() {
    Layer::onEnterStage();
    ZQKeypadDispatcher::shared()->pushDelegate(this);
    touchBlocker->startBlock();
    for (Texture* picture : largePictures)
        View::shared().prepare(picture);
    // With the pictures already prepared, the panel is never hidden and needs no timer.
    if (picturesArePrepared())
        return;
    setVisible(false);
    schedule(kAwaitPictures, 0, [this] {
        if (!picturesArePrepared())
            return;
        setVisible(true);
        unschedule(kAwaitPictures);
    });
}

void RoomChat::onLeaveStage() {
    for (Texture* picture : largePictures)
        View::shared().releaseWhenHidden(picture);
    ZQKeypadDispatcher::shared()->popDelegate(this);
    touchBlocker->stopBlock();
    Layer::onLeaveStage();
}

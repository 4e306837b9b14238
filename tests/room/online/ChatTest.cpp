/*
 * Tests the chat at the online table from both ends: what the player's taps send to a scripted
 * server, and what the server's chats show at the seats. ChatTest checks the messages, how long
 * and where they are displayed, the history, and floods or impossible input. DrawnChat draws every
 * frame, to check when the large pictures of the panel are loaded and let go. A display and the
 * panel depend on elapsed time, so the order of taps, messages and waits matters throughout.
 */
#include "ScriptedTable.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/ZQSceneManager.h"
#include "room/chat/msgLayer.h"
#include "room/layers/BaseLayer.h"

#include <map>
#include <set>

using namespace engine;
using messages::chat;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The type that goes with a chat message, and the first number in each line of said().
constexpr unsigned kText = 1;
constexpr unsigned kExpression = 2;
const std::string kSpokenPhrase = "快点吧，我等到花儿都谢了！";

class ChatTest : public ScriptedTable, public testing::Test {
protected:
    // The values are part of the names of the tabs' pictures, room_chat_btn_1.png to
    // room_chat_btn_3.png, so they must start at 1.
    enum Tab { Expressions = 1, Phrases, History };

    // The answer is in place before a test opens the table, which asks for the phrases.
    ChatTest() {
        phrases.add_messagetalk(kSpokenPhrase);
        peer.answer<CMessageTalk>(phrases);
    }

    // The panel is seen once its pictures are ready, which takes a few frames when a window draws them.
    void openPanel(Tab tab) {
        player.press(support::buttons::kChat);
        ASSERT_TRUE(stage.waitUntil([this] { return panelIsOpen(); }));
        switchTo(tab);
    }
    void switchTo(Tab tab) { player.press("room_chat_btn_" + std::to_string(tab) + ".png"); }
    bool panelIsOpen() { return stage.findPicture("room_chat_bg2.png"); }

    const Array<Node>& displays() { return table()->messageLayer->children(); }
    // What the server has got, as "type message frames".
    std::vector<std::string> said() {
        std::vector<std::string> lines;
        for (const CSChat& line : sent<CSChat>()) {
            // Checked for each message read: it has to carry the id the player signed in with.
            EXPECT_EQ(line.bid(), signInId());
            lines.push_back(std::to_string(line.type()) + ' ' + line.message() + ' ' +
                            std::to_string(line.fps()));
        }
        return lines;
    }

    SMessageTalk phrases;
};

TEST_F(ChatTest, AnExpressionIsSentAndLoopsForTwoSecondsWithTheButtonOff) {
    open();
    openPanel(Expressions);
    stage.tap(stage.findPicture("expression7.png"));
    const double start = stage.now();
    EXPECT_FALSE(panelIsOpen());
    // Type, name and number of frames. The number tells the receivers how far to run the
    // animation.
    EXPECT_THAT(said(), ElementsAre("2 expression7 13"));
    ASSERT_EQ(displays().size(), 1U);
    // The player's own chat appears in the middle of the window, not at a seat.
    EXPECT_EQ(displays()[0]->position(), windowSize().center());

    std::set<std::string> frames;
    // Stops after three seconds even if the display never ends, so that a failure does not hang
    // the test.
    while (!displays().empty() && stage.now() < start + 3) {
        EXPECT_FALSE(player.canPress(support::buttons::kChat));
        frames.emplace(static_cast<Sprite&>(*displays()[0]).pictureName());
        stage.step();
    }
    EXPECT_NEAR(stage.now() - start, 2, 0.1);
    // Every step's picture was noted, and a set drops repeats. Thirteen names therefore mean that
    // the loop showed each frame.
    EXPECT_EQ(frames.size(), 13U);
    EXPECT_TRUE(player.canPress(support::buttons::kChat));
}

TEST_F(ChatTest, ScrollingTheExpressionsChoosesNoneAndEachNamesTheFramesItHas) {
    open();
    for (int number = 1; number <= 15; ++number) {
        openPanel(Expressions);
        // Expressions after the tenth have to be scrolled into reach. The drag starts on a face,
        // and the panel staying open shows that this was not taken for a tap.
        if (number > 10) {
            const Point face = stage.findPicture("expression8.png")->worldBox().center();
            stage.drag(face, face + Point{0, 25});
            ASSERT_TRUE(panelIsOpen());
        }
        const std::string name = "expression" + std::to_string(number);
        stage.tap(stage.findPicture(name + ".png"));
        // Outlasts the two seconds of the display, during which the chat button is off and the
        // panel could not be opened again.
        stage.advance(2.1f);

        // Messages sent earlier stay in the list, so the n-th expression is at n - 1.
        const CSChat line = sent<CSChat>().at(static_cast<std::size_t>(number - 1));
        // Frames are numbered from 1. The number sent is right if that frame exists and the one
        // after it does not.
        const auto hasFrame = [&](unsigned frame) {
            return SpriteFrameCache::shared().find(name + '_' + std::to_string(frame) + ".png") != nullptr;
        };
        EXPECT_EQ(line.message(), name);
        EXPECT_TRUE(hasFrame(line.fps()) && !hasFrame(line.fps() + 1)) << name;
    }
}

TEST_F(ChatTest, PhrasesAndHistoryAreSentUnderTheOwnName) {
    open();
    openPanel(Phrases);
    switchTo(History);
    // Nothing has been said yet, so the phrase is on its own tab and not in the history.
    EXPECT_FALSE(stage.findLabel(kSpokenPhrase));
    switchTo(Phrases);
    // Going to another tab and back must not list the phrases twice.
    EXPECT_EQ(std::ranges::count(stage.texts(), kSpokenPhrase), 1);
    stage.tap(stage.findLabel(kSpokenPhrase));
    EXPECT_THAT(stage.takeSounds(), ElementsAre("music/sound/message/girl-1.mp3"));
    // A text stays for four seconds: it is still there after 3.9, and the chat button is free
    // again after 4.1.
    stage.advance(3.9f);
    EXPECT_TRUE(stage.findLabel(kSpokenPhrase));
    stage.advance(0.2f);

    // The colon inside the score matters. When the line is sent again from the history, only the
    // speaker's name before the first colon gives way to the player's own, and 2:1 stays whole.
    hear(chat(Next, kText, "下家:比分 2:1"));
    stage.advance(4.1f);
    for (const std::string& line : {std::string("下家:比分 2:1"), kSpokenPhrase}) {
        openPanel(History);
        stage.tap(stage.findLabel(line));
        stage.advance(4.1f);
    }
    EXPECT_THAT(said(), ElementsAre("1 我:" + kSpokenPhrase + " 0", "1 我:比分 2:1 0",
                                    "1 我:" + kSpokenPhrase + " 0"));
}

TEST_F(ChatTest, ClosingThePanelDoesNotReachTheTable) {
    open();
    openPanel(Phrases);
    // The back key is used up by the panel. The table must not take it as a wish to leave.
    stage.pressBack();
    EXPECT_FALSE(panelIsOpen());
    EXPECT_FALSE(table()->hasLeft());

    openPanel(History);
    // With the panel open, the chat button closes it.
    player.press(support::buttons::kChat);
    EXPECT_FALSE(panelIsOpen());

    // Shows that touches reach the table again once the panel is closed.
    player.press(support::buttons::kReady);
    EXPECT_EQ(sent<CInSeat>().size(), 1U);
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(ChatTest, OthersAppearAtTheirSeatsUntilTheFirstDisplayEnds) {
    open();
    hear(chat(Previous, kText, "上家:你好"));
    stage.advance(3);
    hear(chat(Next, kExpression, "expression1", 2), chat(Previous, kExpression, "expression2", 8));
    ASSERT_EQ(displays().size(), 3U);
    // In the order of arrival: the previous seat's text, the next seat's expression, the previous
    // seat's expression. The two displays of the previous seat stand at different places.
    const Point places[] = {{145.8, 288.9}, {680, 310}, {104.2, 288.9}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(displays()[i]->position().x, places[i].x, 0.1) << i;
        EXPECT_NEAR(displays()[i]->position().y, places[i].y, 0.1) << i;
    }
    // The first text is now 4.1 seconds old and ends. It takes the expressions with it, although
    // they have had only 1.1 of their two seconds.
    stage.advance(1.1f);
    EXPECT_THAT(displays(), IsEmpty());

    // The expressions that were cut short must not end this one when their time is up.
    hear(chat(Next, kText, "下家:你好"));
    stage.advance(3);
    EXPECT_TRUE(stage.findLabel("下家:你好"));
}

// A hostile server floods the table from both other seats, many chats to a frame, while frames are drawn.
TEST_F(ChatTest, AFloodShowsTheNewestChatOfEachSeatAndNothingMore) {
    open();
    // A frame is drawn before counting, as frames are also drawn during the flood, so that the
    // counts compare like with like.
    stage.screenshot();
    const std::size_t quietNodes = stage.liveNodes();
    const std::size_t quietObjects = stage.liveObjects();

    std::map<unsigned, std::string> latest;
    int count = 0;
    const double start = stage.now();
    while (stage.now() < start + 3) {
        for (int i = 0; i < 100; ++i) {
            // The seats take turns, beginning with the next one, so odd numbers are the next
            // seat's and even ones the previous seat's.
            const unsigned seat = i % 2 == 0 ? Next : Previous;
            latest[seat] = (seat == Next ? "下家:第" : "上家:第") + std::to_string(++count) + "句";
            peer.send(chat(seat, kText, latest[seat]));
            peer.send(chat(seat, kExpression, "expression7", 13));
        }
        sync();
        stage.step(3);
        stage.screenshot();
        // One text and one expression for each of the two seats, however many chats came in.
        ASSERT_EQ(displays().size(), 4U);
    }
    // The four displays, and one node more under each of the two texts.
    EXPECT_EQ(stage.liveNodes(), quietNodes + 6);
    // The six nodes with their actions and the pictures of the two texts.
    EXPECT_LE(stage.liveObjects(), quietObjects + 20);

    // Each seat shows its newest text, faded in whole although each replaced the one before.
    for (const auto& [seat, text] : latest) {
        const Label* bubble = stage.findLabel(text);
        ASSERT_TRUE(bubble) << text;
        EXPECT_EQ(bubble->opacity(), 255);
        EXPECT_EQ(bubble->childByTag(1)->opacity(), 255);
    }
    // The history keeps the newest 100 texts and no expressions. After 300 texts, for example, it
    // runs from 201, said by the next seat, to 300, said by the previous one.
    const std::vector<std::string>& history = table()->baseLayer->chatHistory;
    ASSERT_EQ(history.size(), 100U);
    EXPECT_EQ(history.back(), latest[Previous]);
    EXPECT_EQ(history.front(), (count % 2 ? "上家:第" : "下家:第") + std::to_string(count - 99) + "句");

    stage.advance(4.1f);
    EXPECT_THAT(displays(), IsEmpty());
    EXPECT_TRUE(player.canPress(support::buttons::kChat));
}

TEST_F(ChatTest, ImpossibleChatIsIgnoredOrCutToFit) {
    open();
    // A seat past the last, the largest number as a seat, an unknown kind, an unknown expression
    // and an animation of no frames. None may show anything or switch the chat button off.
    hear(chat(3, kText, "no such seat"), chat(4294967295, kExpression, "expression1", 2),
         chat(Next, 7, "no such kind"), chat(Next, kExpression, "no such face", 4),
         chat(Next, kExpression, "expression1", 0));
    EXPECT_THAT(displays(), IsEmpty());
    EXPECT_TRUE(player.canPress(support::buttons::kChat));

    // This frame count is far beyond the frames there are. The display must keep to those that
    // exist, here the first two.
    hear(chat(Next, kExpression, "expression1", 4294967295));
    stage.advance(0.5f);
    EXPECT_TRUE(stage.findPicture("expression1_1.png") || stage.findPicture("expression1_2.png"));

    // 60000 bytes each: characters of three bytes, a wide letter with no place to break, line
    // breaks alone, and bytes that are not valid UTF-8. Each strains the fitting in another way.
    std::string chinese;
    while (chinese.size() < 60000)
        chinese += "长";
    for (const std::string& text :
         {chinese, std::string(60000, 'W'), std::string(60000, '\n'), std::string(60000, '\x80')})
        for (const unsigned seat : {Next, Previous}) {
            hear(chat(seat, kText, text));
            // The bubble has to stay within the window of 800 by 480, give or take a pixel.
            const Rect bubble = stage.findPicture("room_chat_bubble.png")->worldBox();
            EXPECT_TRUE(bubble.minX() > -1 && bubble.maxX() < 801 && bubble.minY() > -1 &&
                        bubble.maxY() < 481)
                << text.substr(0, 3) << testing::PrintToString(bubble);
        }
}

TEST_F(ChatTest, PhrasesThatComeAfterTheTableIsGoneServeTheNextOne) {
    // Takes the request and leaves it unanswered, so that the phrases can come later.
    peer.on<CMessageTalk>([](const CMessageTalk&) {});
    open();
    openPanel(Phrases);
    EXPECT_FALSE(stage.findLabel(kSpokenPhrase));
    table()->ErrroLeaveGame();
    ASSERT_TRUE(waitForLobby());
    // No table is there to receive these. The phrases must be kept, but the chat must not turn up
    // at the next table.
    hear(phrases, chat(Next, kText, "said at the old table"));

    open();
    EXPECT_THAT(displays(), IsEmpty());
    openPanel(Phrases);
    EXPECT_TRUE(stage.findLabel(kSpokenPhrase));
    // The second table used the phrases that had come late and did not ask again.
    EXPECT_EQ(sent<CMessageTalk>().size(), 1U);
}

// The panel's background and the expressions' sheet are large, and seldom shown. They are held only while
// something shows them, and decoded off the engine's thread as the panel opens, which it then does once they
// are ready: never without them.
class DrawnChat : public ScriptedTable, public testing::Test {
protected:
    DrawnChat() : ScriptedTable({.drawEveryFrame = true}) {}

    static const Texture& background() { return *TextureCache::shared().texture("room_chat_bg2.png"); }
    static const Texture& expressions() { return *spriteFrame("expression1.png")->texture(); }
    static bool holdsAny() { return background().isOnGraphicsCard() || expressions().isOnGraphicsCard(); }

    // Every look at the panel also checks the rule that it is never seen without both of its
    // pictures on the graphics card. Decoding runs on another thread, so the wait has a limit of
    // ten seconds.
    bool awaitPanel() {
        return stage.waitUntil(
            [this] {
                const bool seen = stage.findPicture("room_chat_bg2.png");
                EXPECT_TRUE(!seen || (background().isOnGraphicsCard() && expressions().isOnGraphicsCard()));
                return seen && stage.findPicture("expression1.png");
            },
            std::chrono::seconds(10));
    }
};

TEST_F(DrawnChat, ThePanelsPicturesAreHeldOnlyWhileItIsOpen) {
    open();
    stage.advance(1);
    EXPECT_FALSE(holdsAny());

    // The second round shows that pictures once let go are loaded again.
    for (int opening = 0; opening < 2; ++opening) {
        player.press(support::buttons::kChat);
        ASSERT_TRUE(awaitPanel());
        stage.pressBack();
        EXPECT_FALSE(stage.findPicture("room_chat_bg2.png"));
        // Letting go is checked after one more frame, not at the moment of closing.
        stage.step();
        EXPECT_FALSE(holdsAny());
    }
}

TEST_F(DrawnChat, AnExpressionKeepsTheSheetUntilItsDisplayEnds) {
    open();
    player.press(support::buttons::kChat);
    ASSERT_TRUE(awaitPanel());
    stage.tap(stage.findPicture("expression7.png"));
    stage.step();
    // Choosing an expression closes the panel, which frees its background. The sheet stays, as the
    // expression on display takes its frames from it.
    EXPECT_FALSE(background().isOnGraphicsCard());
    EXPECT_TRUE(expressions().isOnGraphicsCard());

    stage.advance(3);
    stage.step();
    EXPECT_FALSE(holdsAny());
}

// Pressed and closed in one frame, the panel never has its pictures made.
TEST_F(DrawnChat, APanelClosedInTheFrameItOpenedLeavesItsPicturesUnmade) {
    open();
    stage.advance(1);
    const Point chat = player.button(support::buttons::kChat)->worldBox().center();
    // Sent straight to the dispatchers, so that touch and back key both fall before the next step.
    TouchDispatcher::shared().begin(chat);
    TouchDispatcher::shared().end(chat);
    KeyDispatcher::shared().press(Key::Back);
    stage.step();
    EXPECT_FALSE(stage.findPicture("room_chat_bg2.png"));
    EXPECT_TRUE(table()) << "the back key went to the table, not to the panel";

    // The condition is never true, so this just waits half a second, in which a late decoding
    // could still bring the pictures in.
    stage.waitUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(holdsAny());
}

// The pictures are still being decoded when every texture is reloaded, as on coming back from the
// background, and when the table goes.
TEST_F(DrawnChat, APanelOpenedWhileItsPicturesAreDecodedComesWholeThroughAReloadAndMayGoAtOnce) {
    open();
    player.press(support::buttons::kChat);
    // Comes between the press and the end of the decoding. The panel must still open with both
    // pictures.
    TextureCache::shared().reloadAll();
    ASSERT_TRUE(awaitPanel());
    stage.pressBack();
    stage.step();

    player.press(support::buttons::kChat);
    // A weak reference tells whether the texture is gone without keeping it.
    const Weak<Texture> sheet(spriteFrame("expression1.png")->texture());
    ZQSceneManager::shared()->popSceneWithContext(nullptr);
    ASSERT_TRUE(waitForLobby());
    TextureCache::shared().removeUnused();
    // Nothing may hold the texture once the table has gone, not even the decoding still under way.
    EXPECT_FALSE(sheet);
    // The decoding ends after its texture, under the sanitizers' eyes.
    stage.waitUntil([] { return false; }, std::chrono::milliseconds(500));
}

} // namespace

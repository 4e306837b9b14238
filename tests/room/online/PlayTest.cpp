/*
 * Tests the playing phase of the online table against a scripted server. A test brings the table
 * to a turn, lets the local player press buttons or choose cards, and delivers the server's
 * messages with hear. What the game sent is then read back as text through moves, and what it
 * shows is read from the player and the stage. A play of one's own is answered by a verdict, and
 * several tests vary when that verdict comes and what it says.
 */
#include "ScriptedTable.h"
#include "room/online/TimeOutInGame.h"

#include <set>

using namespace engine;
using namespace messages;
using namespace support::buttons;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class OnlinePlay : public ScriptedTable, public testing::Test {
protected:
    OnlinePlay() { open(); }

    // The local player is a farmer and has these cards to beat.
    void follow(std::string_view cards, std::string_view hand = kCards) {
        // Previous moves directly before the local player, so its play is the one to beat and
        // hands over the turn that is awaited here.
        beginPlay(Previous, hand);
        hear(moveOf(Previous, cards));
        waitForOwnTurn();
    }

    // Writes each sent move as text: a pass, the cards, or for other actions "out" with the
    // emotionid. Reading does not clear the list, so later calls return the earlier moves too.
    std::vector<std::string> moves() {
        std::vector<std::string> all;
        for (const CUserPlayCard& move : sent<CUserPlayCard>()) {
            const std::string cards = textOf(protocol::toCards(move.pushcardlist()));
            all.push_back(move.action() == 1   ? "pass"
                          : move.action() == 2 ? cards
                                               : "out " + std::to_string(move.emotionid()));
        }
        return all;
    }

    // Hidden clocks are left out, so a match against a single number also proves that just one
    // clock is visible.
    std::vector<int> shownClocks() {
        std::vector<int> counts;
        for (const TimeOutInGame* clock : stage.findAll<TimeOutInGame>())
            if (clock->isShown())
                counts.push_back(clock->getNowTime());
        return counts;
    }

    // Cards of a play that was not sent stay selected. They have to be lowered before other cards
    // are chosen, or the two selections would mix.
    void lowerCards() {
        stage.tap({400, 240});
        stage.advance(0.1f);
    }
};

TEST_F(OnlinePlay, OnlyAPlayThatMayFollowIsSent) {
    follow("55");
    // In turn: nothing, a lower pair, a single card, cards that form no combination, and a triple.
    // None may follow a pair of fives.
    for (const std::string_view cards : {"", "44", "2", "AKT", "333"}) {
        player.play(cards);
        EXPECT_EQ(player.selection(), cards);
        lowerCards();
    }
    EXPECT_THAT(moves(), IsEmpty());

    player.play("66");
    EXPECT_THAT(moves(), ElementsAre("66"));
    // The count drops from 17 to 15 on sending, before the server's verdict is in.
    EXPECT_EQ(player.cardsLeft(OwnSeat), 15);
    hear(verdict(true));
    EXPECT_EQ(player.playedAt(OwnSeat), "66");
    EXPECT_EQ(player.hand(), "2AAKQJT98443333");
}

TEST_F(OnlinePlay, ARefusedPlayRestoresTheTurnWithTheTimeThatWasLeft) {
    follow("55");
    stage.advance(12);
    player.play("66");
    hear(verdict(false));
    EXPECT_EQ(player.cardsLeft(OwnSeat), 17);
    ASSERT_TRUE(player.isOwnTurn() && player.canPress(kPass));
    // The clock goes on from what was left after the 12 seconds instead of starting a full turn
    // again.
    EXPECT_THAT(shownClocks(), ElementsAre(17));

    lowerCards();
    // A single 2 cannot follow the pair of fives, so the restored turn still checks plays and only
    // AA is sent.
    player.play("2");
    lowerCards();
    player.play("AA");
    EXPECT_THAT(moves(), ElementsAre("66", "AA"));

    // Once more, and this time the server's timer runs out: the computer takes over with it.
    hear(verdict(false));
    // About 17 seconds are left: 16 do not use them up, but 19 do.
    stage.advance(16);
    EXPECT_FALSE(table()->threeRoomLogic->isTrusteeshipCard());
    stage.advance(3);
    EXPECT_TRUE(table()->threeRoomLogic->isTrusteeshipCard());
}

TEST_F(OnlinePlay, TheOwnPlayLiesUntilBothOthersHavePassed) {
    beginPlay(Me);
    // Whoever leads a round has nothing to pass on.
    EXPECT_FALSE(player.canPress(kPass));
    player.play("3333");
    hear(verdict(true), moveOf(Next));
    stage.advance(1);
    EXPECT_EQ(player.playedAt(OwnSeat), "3333");
    EXPECT_EQ(player.playedAt(NextSeat), "pass");
    // The four threes are a bomb, which doubles the multiplier.
    EXPECT_EQ(player.multiplier(), "2");

    // The second pass ends the round, which clears the table and gives the lead back to the local
    // player.
    hear(moveOf(Previous));
    waitForOwnTurn();
    EXPECT_EQ(player.playedAt(NextSeat) + player.playedAt(PreviousSeat), "");
    EXPECT_FALSE(player.canPress(kPass));
    player.followPrompt();
    EXPECT_THAT(moves(), ElementsAre("3333", "4"));
}

TEST_F(OnlinePlay, ThePromptWalksItsHintsOrPassesAndStopsTheClock) {
    follow("QQ", "22AAKK98766544433 JT5");
    // The hints rise from the lowest pair that beats the queens, and after the last one they start
    // again at KK.
    for (const std::string_view hint : {"KK", "AA", "22", "KK"}) {
        player.press(kPrompt);
        EXPECT_EQ(player.selection(), hint);
    }

    // Nothing beats the rocket, not even the four threes in this hand, so the prompt has no hint
    // and passes.
    follow("Bs");
    player.press(kPrompt);
    // Long enough for a turn's clock to run out. If it were still running after the pass,
    // trusteeship would set in.
    stage.advance(35);
    EXPECT_THAT(moves(), ElementsAre("pass"));
    EXPECT_FALSE(table()->threeRoomLogic->isTrusteeshipCard());
}

TEST_F(OnlinePlay, TheComputerMovesOnlyOnTheOwnTurnAndOnce) {
    follow("55");
    player.press(kTrusteeship);
    player.play("66");
    // Gives the computer time to move a second time, which it must not do once the 55 has been
    // answered.
    stage.advance(3);
    hear(verdict(true), moveOf(Next));
    stage.advance(3);
    EXPECT_THAT(moves(), ElementsAre("66"));

    hear(moveOf(Previous, "Bs"));
    stage.advance(1.5f);
    // The rocket has only just been played, and the computer does not answer at once.
    EXPECT_EQ(moves().size(), 1U);
    // Far longer than a turn, so a repeated pass would show up in the list.
    stage.advance(40);
    EXPECT_THAT(moves(), ElementsAre("66", "pass"));
}

TEST_F(OnlinePlay, ALandlordInTrusteeshipLeadsWithoutWaitingForTheClock) {
    hear(deal(kCards, Previous));
    // Trusteeship is switched on before the landlord is known and has to last into the play.
    player.press(kTrusteeship);
    hear(bid(Previous, 20, 0), landlord(Me));
    stage.advance(2.2f);
    EXPECT_THAT(moves(), ElementsAre("3"));

    // A refusal hands the turn back instead of repeating the play.
    hear(verdict(false));
    // The first lead took at most 2.2 seconds, so a repeated one would have come by now.
    stage.advance(5);
    EXPECT_EQ(moves().size(), 1U);
    EXPECT_TRUE(player.isOwnTurn());
}

TEST_F(OnlinePlay, AMoveThatCrossesTheServersOwnLeavesTheHandRight) {
    beginPlay(Me);
    player.play("44");
    // The server has already moved a 3 for the player when it refuses the 44. The fours return and
    // the 3 is gone, which leaves 19 of 20 cards, and the turn stays used up.
    hear(moveOf(Me, "3"), verdict(false));
    EXPECT_EQ(player.hand(), "2AAKKQJT98766544333");
    EXPECT_EQ(player.cardsLeft(OwnSeat), 19);
    EXPECT_FALSE(player.isOwnTurn());

    // This time the round comes back before the late play arrives, and it counts.
    hear(moveOf(Next), moveOf(Previous));
    waitForOwnTurn();
    player.play("66");
    // The verdict on the 66 comes a whole round after the server's 5. Both plays count, so 19
    // cards become 16, and the accepted play uses up the new turn.
    hear(moveOf(Me, "5"), moveOf(Next), moveOf(Previous), verdict(true));
    stage.advance(2);
    EXPECT_EQ(player.hand(), "2AAKKQJT98744333");
    EXPECT_FALSE(player.isOwnTurn());
}

TEST_F(OnlinePlay, ASpringIsReportedWithTheLastPlayAndShownApart) {
    hear(deal("AKQJT987654322223 Bs3", Me, true), bid(Me, 40, 0), landlord(Me));
    // These plays use up all 20 cards, 4 + 2 + 12 + 2, while the farmers only pass, which makes
    // the spring.
    for (const std::string_view cards : {"2222", "Bs", "AKQJT9876543", "33"}) {
        waitForOwnTurn();
        player.play(cards);
        hear(verdict(true));
        // After the last play the game is over, so no passes follow it.
        if (!player.hand().empty())
            hear(moveOf(Next), moveOf(Previous));
    }
    // The last play is sent with an action of its own, neither a pass nor an ordinary play, and
    // carries 3 in emotionid.
    EXPECT_EQ(moves().back(), "out 3");

    hear(gameOver(true, 320));
    waitForResult();
    const auto result = player.result();
    EXPECT_EQ(result.doublings, "x2");
    EXPECT_EQ(result.spring, "x2");
    EXPECT_EQ(result.multiplier, "x8"); // two doublings and primer time
    EXPECT_THAT(result.names, ElementsAre("我", "下家", "上家"));
    EXPECT_THAT(result.totals, ElementsAre("1320", "1840", "2840"));
}

// The server passes for the two others, so the straight comes while the plane is still flying.
TEST_F(OnlinePlay, AStraightThatCutsAnAirplaneShortShowsAlone) {
    // The local hand holds only high cards, which leaves the low ones for the plane and the
    // straight of the next player.
    beginPlay(Next, "2222AAAAKKKKQQQJJ 3BT");
    hear(moveOf(Next, "444555"));
    stage.advance(0.3f);
    ASSERT_TRUE(stage.findPicture("plan_2.png"));

    // Two passes give the lead back to the next player, and all three messages arrive before the
    // plane's animation is over.
    hear(moveOf(Previous), moveOf(Me), moveOf(Next, "6789T"));
    stage.advance(0.3f);
    EXPECT_FALSE(stage.findPicture("plan_2.png"));
    const Sprite* straight = stage.findPicture("staright01.png");
    ASSERT_TRUE(straight);
    // Size and place are checked because the straight must not take over those that the plane had
    // in flight.
    EXPECT_EQ(straight->scaleX(), 2);
    EXPECT_EQ(straight->worldBox().center(), Point(400, 240));
}

// The local player speaks with a woman's voice, the others with a man's. Every play is heard, and the
// straight, the airplane, the bomb and the rocket are also shown.
TEST_F(OnlinePlay, EveryMoveIsHeardInItsPlayersVoiceAndTheGreatOnesAreShown) {
    ownRecord().set_bsex("女");
    beginPlay(Next, "2222AAAAKKKKQQQQJ 3BT");
    // Voice and animation are beginnings of file names. The dot after a voice rules out longer
    // names, while "buyao" without one admits any ending. An empty animation means that none may
    // be shown.
    const struct {
        ServerSeat seat;
        std::string_view cards;
        std::string_view voice;
        std::string_view animation;
    } moves[] = {
        {Next, "333444", "man/feiji.", "plan_"},
        {Previous, "5555", "man/zhadan.", "bomb_anim_"},
        {Me, "", "woman/buyao", ""},
        {Next, "sB", "man/wangzha.", "bomb_anim_"},
        {Previous, "", "man/buyao", ""},
        {Me, "", "woman/buyao", ""},
        {Next, "6789T", "man/shunzi.", "staright0"},
        {Previous, "", "man/buyao", ""},
        {Me, "", "woman/buyao", ""},
        {Next, "JJ", "man/duiJ.", ""},
        {Previous, "", "man/buyao", ""},
        {Me, "22", "woman/dui2.", ""},
        {Next, "", "man/buyao", ""},
        {Previous, "", "man/buyao", ""},
        {Me, "QQKKAA", "woman/liandui.", ""},
        {Next, "", "man/buyao", ""},
        {Previous, "", "man/buyao", ""},
        {Me, "J", "woman/J.", ""},
    };
    // Drops the sounds of the deal and the bidding, so that the first move is judged by its own.
    stage.takeSounds();
    bool touched = false;
    for (const auto& [seat, cards, voice, animation] : moves) {
        // Once, the local player passes by touch; otherwise the server moves for the player.
        if (seat == Me && !std::exchange(touched, true)) {
            // The first entry of the local player is the pass on 5555, so pressing the button
            // matches the table above.
            waitForOwnTurn();
            player.press(kPass);
            hear(verdict(true));
        } else {
            hear(moveOf(seat, cards));
        }
        stage.advance(0.3f);
        // An animation may consist of several sprites, and the set reduces them to one entry for
        // each prefix.
        std::set<std::string_view> shown;
        for (const Sprite* sprite : stage.findAll<Sprite>())
            for (const std::string_view prefix : {"plan_", "bomb_anim_", "staright0"})
                if (sprite->pictureName().starts_with(prefix))
                    shown.insert(prefix);
        std::vector<std::string> voices, effects;
        // "woman/" contains "man/", so this one search finds both voices and leaves the other
        // sounds as effects.
        for (const std::string& sound : stage.takeSounds())
            (sound.find("man/") != std::string::npos ? voices : effects).push_back(sound);

        // The bomb and the rocket share an animation, and both add the sound of an explosion.
        const bool bomb = animation == "bomb_anim_";
        EXPECT_THAT(voices, ElementsAre(StartsWith("music/sound/" + std::string(voice)))) << cards;
        EXPECT_EQ(effects,
                  bomb ? std::vector<std::string>{"music/sound/bomb.wav"} : std::vector<std::string>())
            << cards;
        EXPECT_EQ(shown, animation.empty() ? std::set<std::string_view>() : std::set{animation}) << cards;
        // Lets the animation end, or the next move would still find its pictures.
        stage.advance(1);
    }
}

} // namespace

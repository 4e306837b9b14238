/*
 * Checks the static mission list: how a new list takes over the current count of games, and how
 * reached missions are reported to the server. The list, the count and the sign-in id outlive a
 * test, so the fixture's destructor resets all three.
 */
#include "lobby/account/LoginScene.h"
#include "lobby/missions/MissionCount.h"
#include "lobby/missions/MissionScene.h"
#include "support/Game.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class MissionStoreTest : public testing::Test {
protected:
    ~MissionStoreTest() override {
        store({});
        MissionCount::share()->setMissionCount(0);
        LoginScene::setBid(-1);
    }

    // A mission for each number of games, which rewards a hundred coins a game.
    static void store(std::initializer_list<unsigned> targets) {
        CQuest list;
        for (const unsigned games : targets) {
            QuestItem* quest = list.add_quests();
            quest->set_questdetail(std::to_string(games) + "局");
            quest->set_playcount(games);
            quest->set_moneyget(100 * games);
        }
        EXPECT_TRUE(MissionScene::setQuests(&list));
    }
};

TEST_F(MissionStoreTest, ANewListReplacesTheOldAndCapsProgressAtEachTarget) {
    store({1, 2, 3});
    MissionCount::share()->setMissionCount(7);
    store({5, 9});
    // The last two fields are target and progress. With 7 games played, progress is 5 of 5 for the
    // first mission and 7 of 9 for the second. Storing a list marks nothing as finished, even at
    // its target.
    EXPECT_THAT(MissionScene::missionDataVec,
                ElementsAre(FieldsAre("5局", 500, false, 5, 5), FieldsAre("9局", 900, false, 9, 7)));
    EXPECT_EQ(MissionScene::getQuestMoney(1), 900);
    // An index past either end of the list yields zero.
    EXPECT_FALSE(MissionScene::getQuestMoney(2));
    EXPECT_FALSE(MissionScene::getQuestMoney(-1));
}

TEST_F(MissionStoreTest, ReportsEachReachedMissionOnce) {
    ScriptedPeer peer;
    support::Game game;
    game.connect(peer.port());
    store({9, 5});

    LoginScene::setBid(-1);
    MissionCount::share()->setMissionCount(7);
    // At 7 games only the mission for 5 is reached, at index 1. At 9 the one at index 0 follows,
    // and the first must not be reported again.
    MissionScene::checkQuestFinish();
    LoginScene::setBid(42);
    MissionCount::share()->setMissionCount(9);
    MissionScene::checkQuestFinish();

    ASSERT_TRUE(game.waitUntil([&] { return peer.received<SQuestFinish>().size() >= 2; }));
    std::vector<std::pair<unsigned, unsigned>> reports;
    for (const SQuestFinish& report : peer.received<SQuestFinish>())
        reports.emplace_back(report.bid(), report.iquest());
    // Each report carries the id held when it was sent; -1 arrives as 4294967295 in the unsigned
    // field.
    EXPECT_THAT(reports, ElementsAre(FieldsAre(4294967295U, 1U), FieldsAre(42U, 0U)));
    // The finished mission keeps the 7 it had when reported, although the count has gone on to 9.
    EXPECT_THAT(MissionScene::missionDataVec,
                ElementsAre(FieldsAre("9局", 900, true, 9, 9), FieldsAre("5局", 500, true, 5, 7)));
}

} // namespace

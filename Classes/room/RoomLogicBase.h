#pragma once

#include "cards/CardAuto.h"
#include "engine/scene/Node.h"
#include "room/rules/PromptCursor.h"
#include "room/rules/Scoring.h"

class RoomScene;

// What the single-player and the online logic do alike: showing plays, prompting, blocking the hand and
// watching for a spring. Seats are those of the table, with the local player at 0.
class RoomLogicBase : public engine::Node {
public:
    // The `playState` in which the hand layer's first entry starts the logic.
    static constexpr int kReadyToStart = 0;

    int playState;

protected:
    static constexpr int kPassesToLead = 2;

    RoomLogicBase(RoomScene* scene, int playState) : playState(playState), scene(scene) {}

    // Shows `lastPlay` in place of whatever lies at the seat.
    void ShowCard(int seat);
    // Shows the pass sign likewise.
    void ShowNoHond(int seat);
    // After the second pass: clears the table in half a second, or as soon as the next play is shown.
    void clearTableSoon();
    void removeCardInBaseLayer();

    CCardJudge::CardType typeOf(const CardList& play);
    static bool doublesTheStake(CCardJudge::CardType type);

    // Selects the cursor's next hint in place of the selection. False when the hand has no such play.
    bool selectNextHint(PromptCursor& cursor, const CardList& toBeat);

    void setGestureBlocked(bool blocked);
    // The hand layer restarts its gestures whenever it comes on stage.
    void restoreGestureBlock();

    // To be called after a seat's move, once its display shows the new count.
    void noteFirstPlay(int seat);
    // Clears `spring` unless the seat displays show one.
    void isSpring();
    void resetSpring();

    RoomScene* scene;
    CardList landlordCards;
    CardList lastPlay;
    CardAuto_3 cardAuto;
    bool gestureBlocked = false;
    bool spring = true;
    bool landlordFirstPlayPending = true;
    int landlordCardsAfterFirstPlay = kLandlordsCards;

private:
    void clearSeat(int seat);
};

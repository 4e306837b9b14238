#pragma once

#include "engine/scene/Sprite.h"
#include "framework/ZQTouchBlocker.h"
#include "room/RoomScene.h"
#include "room/rules/Scoring.h"

// The modal panel that shows a game's result, books the new totals and waits for one touch. A logic sets
// the class-wide values, then has the scene open one of the two kinds below.
class ResultPanel : public engine::Layer {
public:
    static void setThisGameData(int multiple, int doubleCount, int baseScore);
    static void setIsSpring(bool spring) { game.spring = spring; }
    static void setIsPrimerTime(bool primerTime) { game.primerTime = primerTime; }
    static void setUserData(const ResultRows& rows) { resultRows = rows; }
    // A panel uses up the game's factors. This drops those of a game whose panel never opened.
    static void forgetGame() { game = {}; }

    // Takes the panel away and goes on to the next game.
    void end();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override { end(); }

protected:
    enum class Ending { PlayedOut, Escape };

    ResultPanel(RoomScene* scene, Ending ending);

    void onEnterStage() override;
    void onLeaveStage() override;
    virtual void close() = 0;

    RoomScene* scene;

private:
    void showFactors(const GameFactors& factors, Ending ending);
    void showRows();
    void bookTotals();

    static inline GameFactors game;
    static inline ResultRows resultRows;

    engine::Sprite* background;
    engine::Ref<ZQTouchBlocker> touchBlocker;
    bool ended = false;
};

// The result of a game that was played to its end. The winners pay the room's commission.
class RoomScene::SettlementLayer : public ResultPanel {
public:
    explicit SettlementLayer(RoomScene* scene) : ResultPanel(scene, Ending::PlayedOut) {}
    static SettlementLayer* createWithScene(RoomScene* scene);

protected:
    void onLeaveStage() override;

private:
    void close() override;
};

// The result of a game from which a player escaped.
class RoomScene::RunAwaySetLayer : public ResultPanel {
public:
    explicit RunAwaySetLayer(RoomScene* scene) : ResultPanel(scene, Ending::Escape) {}
    static RunAwaySetLayer* createWithScene(RoomScene* scene);

private:
    void close() override;
};

#pragma once

#include "engine/scene/Layer.h"

class SettlementData;

// The match report, which sums up a series of games: the local player's totals and a card for each of
// the other two. Nothing supplies such totals, so it shows sample players.
class SettlementLayer : public engine::Layer {
public:
    class userLayer;

    SettlementLayer();

private:
    void addCaptions();
    void addSamplePlayers();

    SettlementData* firstRow = nullptr;
    SettlementData* secondRow = nullptr;
    userLayer* userBlock = nullptr;
};

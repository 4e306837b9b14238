/*
 * Holds the local player's part of the report as a layer with one setter for each picture or text.
 * The constructor creates all the nodes, and the setters then only change them, so nothing is
 * added twice when a value is set again.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "room/report/SettlementLayer.h"

// The local player's block of the match report.
class SettlementLayer::userLayer : public engine::Layer {
public:
    static userLayer* create() { return engine::create<userLayer>(); }
    userLayer();

    void setUserHead(engine::Texture* picture);
    void setUserName(std::string_view name) { nameLabel->setText(name); }
    void setUserBigIntegral(int points) { bigIntegralLabel->setText(std::to_string(points)); }
    void setUserWinNumber(int wins) { winNumberLabel->setText(std::to_string(wins)); }
    void setUserLoseNumber(int losses) { loseNumberLabel->setText(std::to_string(losses)); }
    void setUserIntegral(int points) { integralLabel->setText(std::to_string(points)); }
    void setUserWin(bool won);

private:
    // These have no initial value here: the constructor must assign each before a setter uses it.
    engine::Sprite* headSprite;
    engine::Sprite* resultSprite;
    engine::Label* nameLabel;
    engine::Label* bigIntegralLabel;
    engine::Label* winNumberLabel;
    engine::Label* loseNumberLabel;
    engine::Label* integralLabel;
};

/*
 * Creates the block's sprites and labels without content, so the setters can fill them in any
 * order and again later. The positions are those of the report page, since the numbers must line
 * up with captions that SettlementLayer draws.
 */
#include "room/report/userLayer.h"

#include "framework/ZQNodeHelper.h"
#include "room/report/ReportStyle.h"

using namespace engine;

SettlementLayer::userLayer::userLayer() {
    headSprite = add<Sprite>({.at = {500, 710}});
    resultSprite = add<Sprite>({.at = {800, 750}});
    nameLabel = report::addText(this, "", 35, {630, 680}, colors::kWhite);
    bigIntegralLabel = report::addText(this, "", 35, {900, 630}, {255, 199, 0});
    winNumberLabel = report::addText(this, "", 30, {900, 440}, colors::kBlue);
    loseNumberLabel = report::addText(this, "", 30, {900, 340}, colors::kBlue);
    integralLabel = report::addText(this, "", 30, {900, 240}, colors::kBlue);
}

void SettlementLayer::userLayer::setUserHead(Texture* picture) {
    headSprite->setTexture(picture);
    // Comes after the texture, because the scale has to suit the new picture's size.
    ZQNodeHelper::scaleNodeToSize(headSprite, {216, 216});
}

void SettlementLayer::userLayer::setUserWin(bool won) {
    resultSprite->setPicture(report::resultPictureFile(won));
}

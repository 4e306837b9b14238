/*
 * Lays out one player's card in the match report at fixed places: photo and name on the left, the
 * win or lose picture in the middle, the numbers on the right.
 */
#include "room/report/SettlementData.h"

#include "framework/ZQNodeHelper.h"
#include "room/report/ReportStyle.h"

using namespace engine;

SettlementData* SettlementData::create(const Sprite* photo, std::string_view name, int wins, int losses,
                                       int points, bool won) {
    return engine::create<SettlementData>(photo, name, wins, losses, points, won);
}

SettlementData::SettlementData(const Sprite* portrait, std::string_view name, int wins, int losses,
                               int points, bool won) {
    setContentSize({588, 320});

    // A new sprite is made from the portrait's texture, so the original stays where it is.
    photo = add<Sprite>({.at = {100, 120}}, portrait->texture());
    // Scaling to a fixed size makes the layout independent of the portrait's own size.
    ZQNodeHelper::scaleNodeToSize(photo, {150, 150});
    nameLabel = report::addText(this, name, 30, {70, 260}, colors::kWhite);

    const auto addNumber = [this](int number, float y) {
        return report::addText(this, std::to_string(number), 25, {550, y}, colors::kBlue);
    };
    // The rows stand 50 apart, from wins at the top to points at the bottom.
    winsLabel = addNumber(wins, 165);
    lossesLabel = addNumber(losses, 115);
    pointsLabel = addNumber(points, 65);

    resultPicture = add<Sprite>({.at = {450, 200}}, report::resultPictureFile(won));
    ZQNodeHelper::scaleNodeToSize(resultPicture, {250, 190});
}

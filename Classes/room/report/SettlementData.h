#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// The match report's card for one of the other players.
class SettlementData : public engine::Node {
public:
    // Only the photo's picture is used, not the sprite itself.
    static SettlementData* create(const engine::Sprite* photo, std::string_view name, int wins, int losses,
                                  int points, bool won);
    SettlementData(const engine::Sprite* photo, std::string_view name, int wins, int losses, int points,
                   bool won);

private:
    engine::Sprite* photo;
    engine::Sprite* resultPicture;
    engine::Label* nameLabel;
    engine::Label* pointsLabel;
    engine::Label* winsLabel;
    engine::Label* lossesLabel;
};

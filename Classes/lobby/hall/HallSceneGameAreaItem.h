#pragma once

#include "engine/ui/MenuItem.h"

#include <cstdint>

// The button of one room, which keeps that room's sums and turns over when it is pressed.
class HallSceneGameAreaItem : public engine::SpriteMenuItem {
public:
    static HallSceneGameAreaItem* create2(std::uint32_t index, std::uint32_t enterCoins,
                                          std::uint32_t baseCoins);
    // A wide button with a title and the room's figures. Its stake is also what it costs to enter.
    static HallSceneGameAreaItem* create(std::string_view title, std::uint32_t onlineCount,
                                         std::uint32_t baseCoins);

    using SpriteMenuItem::SpriteMenuItem;

    std::uint32_t getIndex() const { return index; }
    std::uint32_t getEnterCoins() const { return enterCoins; }
    std::uint32_t getBaseCoins() const { return baseCoins; }

    void selected() override;
    static void flip3d(engine::Node* node);

    float commission = 0;

private:
    static constexpr std::uint32_t kUnknownSum = 9999;

    static void halfFlipCall(engine::Node* node);

    std::uint32_t index = 0;
    std::uint32_t enterCoins = kUnknownSum;
    std::uint32_t baseCoins = kUnknownSum;
};

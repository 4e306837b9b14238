/*
 * Holds a color in four 8-bit channels, opaque by default, with named constants for common ones.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color premultiplied() const {
        const auto scaled = [this](int channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 150 is 30127 / 255 = 118, not
            // 117.
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};
} // namespace colors

} // namespace engine

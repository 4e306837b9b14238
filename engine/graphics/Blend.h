#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

// A drawn pixel becomes source × the first factor + destination × the second. Textures hold premultiplied
// alpha, so the default lays a picture over what is there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

} // namespace engine

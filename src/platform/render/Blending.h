#pragma once

#include <cstdint>

namespace pellamor {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// The weights of a premultiplied colour and of what lies under it. The default lays one over the other.
struct Blending {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blending&) const = default;
};

inline constexpr Blending ADDITIVE{BlendFactor::One, BlendFactor::One};

}  // namespace pellamor

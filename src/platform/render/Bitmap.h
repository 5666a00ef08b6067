#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellamor {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), the colours premultiplied.
struct Bitmap {
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    /// Transparent. Throws when a side is negative or above `MAX_SIDE`.
    Bitmap(int width, int height);

    /// Decodes a PNG or JPEG file; throws an `AssetError` that names the asset.
    static Bitmap decode(std::string_view asset, std::string_view bytes);
    std::string encodePng() const;

    /// As 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    bool isOpaque() const;
    /// Copies another bitmap in, with its top left corner at (x, y); what overhangs is left out.
    void paste(const Bitmap& source, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct NoiseSettings {
    float periodX = 64;  ///< in pixels, of the coarsest octave
    float periodY = 64;
    int octaves = 1;
    unsigned seed = 0;
};

/// Opaque grey fractal noise whose opposite edges join.
Bitmap perlinNoise(int width, int height, const NoiseSettings& settings);

}  // namespace pellamor

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pellamor {

/// The ETC2 blocks of a KTX file. It points into the file's bytes.
struct CompressedImage {
    struct Level {
        int width;
        int height;
        std::string_view blocks;
    };

    /// Throws an `AssetError` that names the asset.
    static CompressedImage parse(std::string_view asset, std::string_view bytes);

    std::uint32_t format = 0;  ///< as the file and OpenGL number it
    bool opaque = false;
    std::vector<Level> levels;  ///< the full size first, then its mipmaps
};

}  // namespace pellamor

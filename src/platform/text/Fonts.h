#pragma once

#include "platform/render/Texture.h"

#include <filesystem>

namespace pellamor {

/// The fonts that text fields can name. A bitmap font goes before an outline font of the same name, and an unknown
/// name gives the default font, which is there without being registered.
class Fonts {
public:
    static Fonts& instance();

    /// The file is opened when the font is first used.
    void registerOutlineFont(std::string name, std::filesystem::path file);

    /// From a BMFont XML description, replacing any font of that name. Throws an `AssetError` that names the font.
    void registerBitmapFont(std::string name, const Texture& texture, std::string_view xml);
    void unregisterBitmapFont(std::string_view name);
    bool hasBitmapFont(std::string_view name) const;
};

}  // namespace pellamor

#pragma once

#include "platform/render/Texture.h"

#include <filesystem>
#include <map>

namespace pellamor {

class Font;

/// The fonts that text fields can name. A bitmap font goes before an outline font of the same name, and an unknown
/// name gives the default font, which is there without being registered.
class Fonts {
public:
    static Fonts& instance();

    /// The file is opened when the font is first used.
    void registerOutlineFont(std::string name, const std::filesystem::path& file);

    /// From a BMFont XML description, replacing any font of that name. Throws an `AssetError` that names the font.
    void registerBitmapFont(std::string name, const Texture& texture, std::string_view xml);
    void unregisterBitmapFont(std::string_view name);
    bool hasBitmapFont(std::string_view name) const;

    /// Bold picks the "-Bold" file beside a "-Regular" one. A file that is missing or broken is logged once and gives
    /// the default font; null only when that is missing too.
    std::shared_ptr<const Font> find(std::string_view name, bool bold);
    std::shared_ptr<const Font> defaultFont(bool bold);

private:
    std::shared_ptr<const Font> open(const std::string& file, bool bold);

    std::map<std::string, std::shared_ptr<const Font>, std::less<>> _bitmapFonts;
    std::map<std::string, std::string, std::less<>> _outlineFiles;
    std::map<std::pair<std::string, bool>, std::shared_ptr<const Font>> _opened;  // by file and boldness
};

}  // namespace pellamor

/*
 * Finds a font by name, trying bitmap fonts first, then outline fonts, then the default file.
 * Outline files are opened on first use and cached by file and boldness, so fields that name the
 * same file share one font.
 */
#include "platform/text/Fonts.h"

#include "platform/AssetError.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/OutlineFont.h"

namespace pellamor {

namespace {

constexpr Logger LOG{"Fonts"};
constexpr const char* DEFAULT_FILE = "/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf";

/// The family's bold file when it has one, else the file itself.
std::string boldTwinOf(const std::string& file) {
    constexpr std::string_view REGULAR = "-Regular.";
    const std::size_t at = file.rfind(REGULAR);
    if (at == std::string::npos) {
        return file;
    }
    // For example, "Some-Regular.ttf" becomes "Some-Bold.ttf".
    const std::string twin = std::string(file).replace(at, REGULAR.size(), "-Bold.");
    std::error_code ignored;
    return std::filesystem::exists(twin, ignored) ? twin : file;
}

}  // namespace

Fonts& Fonts::instance() {
    return service<Fonts>();
}

void Fonts::registerOutlineFont(std::string name, const std::filesystem::path& file) {
    _outlineFiles[std::move(name)] = file.string();
}

void Fonts::registerBitmapFont(std::string name, const Texture& texture, std::string_view xml) {
    // Built before the map is touched, so if the description is rejected, a font already
    // registered under the name stays. The name is moved only after this use.
    auto font = std::make_shared<BitmapFont>(name, texture, xml);
    _bitmapFonts[std::move(name)] = std::move(font);
}

void Fonts::unregisterBitmapFont(std::string_view name) {
    _bitmapFonts.erase(std::string(name));
}

bool Fonts::hasBitmapFont(std::string_view name) const {
    return _bitmapFonts.contains(name);
}

std::shared_ptr<const Font> Fonts::find(std::string_view name, bool bold) {
    // Boldness plays no part in choosing a bitmap font.
    if (const auto bitmap = _bitmapFonts.find(name); bitmap != _bitmapFonts.end()) {
        return bitmap->second;
    }
    const auto file = _outlineFiles.find(name);
    const auto font = file != _outlineFiles.end() ? open(file->second, bold) : nullptr;
    return font ? font : defaultFont(bold);
}

std::shared_ptr<const Font> Fonts::defaultFont(bool bold) {
    return open(DEFAULT_FILE, bold);
}

std::shared_ptr<const Font> Fonts::open(const std::string& file, bool bold) {
    // The entry exists before the file is opened and stays null on failure, so a broken file is
    // neither tried nor logged again. The nested call for bold adds its own entry; a std::map
    // keeps this one valid meanwhile. Without a bold twin, both entries share the regular font.
    const auto [entry, isNew] = _opened.try_emplace({file, bold});
    if (isNew) {
        try {
            entry->second = bold ? open(boldTwinOf(file), false) : std::make_shared<OutlineFont>(file);
        } catch (const AssetError& error) {
            LOG.error("{0}", error.what());
        }
    }
    return entry->second;
}

}  // namespace pellamor

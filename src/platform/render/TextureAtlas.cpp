/*
 * Reads an atlas description into a map from names to textures, which are all cuts of one sheet.
 * The constructor checks the document, the sheet and the density before it turns entries into
 * regions, and the first bad value ends it with an error. Lookups then only read the map and copy
 * textures out.
 */
#include "platform/render/TextureAtlas.h"

#include "platform/AssetError.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>

namespace pellamor {

namespace {

constexpr float MIN_DENSITY = 1.0f / 16;
constexpr float MAX_DENSITY = 16;
constexpr float MAX_FRAME_SIDE = 65536;

/// `sheet` is measured in pixels; the result, in stage units.
Texture readRegion(std::string_view asset, pugi::xml_node node, const Texture& sheet, float density) {
    const auto number = [&](const char* key, float fallback) {
        const float value = node.attribute(key).as_float(fallback);
        // Negated so that NaN fails as well: a missing width or height falls back to NAN and is
        // reported here.
        if (!(std::abs(value) <= MAX_FRAME_SIDE)) {
            throw AssetError(asset, fmt::format("region '{}' has a bad {}", node.attribute("name").value(), key));
        }
        return value;
    };
    const Rect source{number("x", 0), number("y", 0), number("width", NAN), number("height", NAN)};
    if (source.x < 0 || source.y < 0 || source.width < 0 || source.height < 0 || source.right() > sheet.width() ||
        source.bottom() > sheet.height()) {
        throw AssetError(asset, fmt::format("region '{}' lies outside the sheet", node.attribute("name").value()));
    }

    // The frame's offset is negative where there is a margin, hence the change of sign: a frameX
    // of -3 at density 1.5 puts the content 2 units in.
    const Rect content{-number("frameX", 0) / density, -number("frameY", 0) / density, source.width / density,
                       source.height / density};
    const Size size{number("frameWidth", source.width) / density, number("frameHeight", source.height) / density};
    return sheet.region(source).framed(content, size);
}

}  // namespace

TextureAtlas::TextureAtlas(std::string_view asset, const Texture& sheet, std::string_view xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw AssetError(asset, fmt::format("broken atlas ({})", parsed.description()));
    }
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root || !sheet.sheet()) {
        throw AssetError(asset, root ? "the atlas has no sheet" : "not a texture atlas");
    }
    const float density = root.attribute("density").as_float(1);
    if (!(density >= MIN_DENSITY && density <= MAX_DENSITY)) {
        throw AssetError(asset, "the atlas has a bad density");
    }

    const Size pixels = sheet.source().size();
    // One unit is one pixel here, whatever density the sheet came with, so `region` can take the
    // description's numbers as they stand.
    const Texture sheetInPixels = sheet.framed({0, 0, pixels.width, pixels.height}, pixels);
    for (const pugi::xml_node node : root.children("SubTexture")) {
        // A repeated name replaces the earlier region.
        _regions.insert_or_assign(node.attribute("name").value(), readRegion(asset, node, sheetInPixels, density));
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture() : found->second;
}

std::vector<NamedTexture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<NamedTexture> found;
    // Names with a common prefix stand together in the sorted map, so the walk ends at the first
    // that lacks it. An empty prefix yields every region.
    for (auto next = _regions.lower_bound(prefix); next != _regions.end() && next->first.starts_with(prefix); ++next) {
        found.push_back({next->first, next->second});
    }
    return found;
}

}  // namespace pellamor

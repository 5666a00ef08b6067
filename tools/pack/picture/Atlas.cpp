#include "pack/picture/Atlas.h"

#include "pack/support/Files.h"
#include "pack/support/Xml.h"

#include <algorithm>
#include <cmath>
#include <functional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pellamor::pack {

namespace {

constexpr int PAGE_SIZE = 2048;
/// The edge pixels are repeated this far, so that smoothing never reaches a neighbour.
constexpr int EXTRUSION = 2;
/// Compressed pages consist of blocks of this size.
constexpr int BLOCK = 4;
/// Trimming must leave less than this part of the area to be worth a frame.
constexpr double TRIM_THRESHOLD = 0.85;

/// The names that show one and the same bitmap.
struct Shared {
    const Bitmap* bitmap = nullptr;
    std::vector<std::pair<std::string, Area>> frames;
};

std::vector<Shared> groupEqual(const std::map<std::string, const Sprite*>& sprites) {
    std::vector<Shared> groups;
    std::map<std::pair<int, std::string>, size_t> known;
    for (const auto& [name, sprite] : sprites) {
        const auto& pixels = sprite->bitmap.pixels;
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel));
        const auto [entry, isNew] = known.try_emplace({sprite->bitmap.width, digest(bytes)}, groups.size());
        if (isNew) {
            groups.push_back({&sprite->bitmap});
        }
        groups[entry->second].frames.emplace_back(name, sprite->frame);
    }
    return groups;
}

/// Places as many boxes as fit on one page, and marks them. A few boxes get a page that is about square.
void arrange(std::vector<stbrp_rect>& boxes) {
    double area = 0;
    int widest = 0;
    int tallest = 0;
    for (const stbrp_rect& box : boxes) {
        area += box.w * box.h;
        widest = std::max(widest, box.w);
        tallest = std::max(tallest, box.h);
    }
    const int width = std::max(widest, std::min(static_cast<int>(std::sqrt(area) * 1.15), PAGE_SIZE));
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, std::max(tallest, PAGE_SIZE), nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
}

AtlasPage compose(const std::vector<stbrp_rect>& boxes, const std::vector<Shared>& groups) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    const auto wholeBlocks = [](int pixels) { return (pixels + BLOCK - 1) / BLOCK * BLOCK; };
    AtlasPage page{Bitmap(wholeBlocks(width), wholeBlocks(height))};
    // Whatever rounding adds to a page of one picture repeats its edge, and so keeps an opaque page opaque.
    const int extrusion = boxes.size() == 1 ? EXTRUSION + BLOCK : EXTRUSION;
    for (const stbrp_rect& box : boxes) {
        const Shared& group = groups[box.id];
        const Area area{box.x + EXTRUSION, box.y + EXTRUSION, group.bitmap->width, group.bitmap->height};
        page.bitmap.paste(*group.bitmap, area.x, area.y, extrusion);
        for (const auto& [name, frame] : group.frames) {
            page.regions[name] = {area, frame};
        }
    }
    return page;
}

}  // namespace

Sprite Sprite::from(Bitmap picture, bool trim) {
    const Area whole{0, 0, picture.width, picture.height};
    // One transparent pixel stays, so that the edges are smooth when the sprite is turned.
    const Area kept = trim ? picture.ink().grown(1, whole.width, whole.height) : whole;
    if (kept.width * kept.height > TRIM_THRESHOLD * whole.width * whole.height) {
        return {std::move(picture), whole};
    }
    return {picture.cropped(kept), {-kept.x, -kept.y, whole.width, whole.height}};
}

std::string AtlasPage::describe(double density) const {
    pugi::xml_document document;
    pugi::xml_node atlas = setAttributes(document.append_child("TextureAtlas"), {{"density", density}});
    for (const auto& [name, region] : regions) {
        const auto& [area, frame] = region;
        pugi::xml_node element = atlas.append_child("SubTexture");
        element.append_attribute("name") = name.c_str();
        setAttributes(element, {{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}});
        if (frame.width != area.width || frame.height != area.height) {
            setAttributes(element, {{"frameX", frame.x}, {"frameY", frame.y}});
            setAttributes(element, {{"frameWidth", frame.width}, {"frameHeight", frame.height}});
        }
    }
    return toText(document);
}

std::vector<AtlasPage> packAtlas(const std::map<std::string, const Sprite*>& sprites) {
    const std::vector<Shared> groups = groupEqual(sprites);
    std::vector<stbrp_rect> waiting;
    for (const Shared& group : groups) {
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = group.bitmap->width + 2 * EXTRUSION,
                           .h = group.bitmap->height + 2 * EXTRUSION});
    }
    std::vector<AtlasPage> pages;
    while (!waiting.empty()) {
        arrange(waiting);
        const auto rest = std::stable_partition(waiting.begin(), waiting.end(), std::mem_fn(&stbrp_rect::was_packed));
        pages.push_back(compose({waiting.begin(), rest}, groups));
        waiting.erase(waiting.begin(), rest);
    }
    return pages;
}

}  // namespace pellamor::pack

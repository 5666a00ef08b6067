/*
 * Packs bitmaps into large shared textures and hands each back as a texture of its own place. The
 * returned pointer keeps a Piece alive and the piece keeps its sheet, while the list of sheets
 * holds them only weakly.
 */
#include "platform/text/TextSheets.h"

#include "platform/Runtime.h"
#include "platform/render/Bitmap.h"
#include "platform/text/ShelfPacker.h"

#include <algorithm>

namespace pellamor {

struct TextSheets::Sheet {
    Texture texture = Texture::blank(SHEET_WIDTH, SHEET_HEIGHT);
    ShelfPacker packer{SHEET_WIDTH, SHEET_HEIGHT};
};

struct TextSheets::Piece {
    // The texture is cut from the member `sheet`, which therefore has to be declared before it.
    Piece(std::shared_ptr<Sheet> home, const PixelArea& place)
        : sheet(std::move(home)), area(place), texture(sheet->texture.region(place.toRect())) {}
    // A copy would give the same room back twice.
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    ~Piece() { sheet->packer.giveBack(area); }

    std::shared_ptr<Sheet> sheet;
    PixelArea area;
    Texture texture;
};

TextSheets& TextSheets::instance() {
    return service<TextSheets>();
}

std::shared_ptr<const Texture> TextSheets::store(const Bitmap& bitmap) {
    // With the expired sheets gone, each lock() below yields a sheet.
    std::erase_if(_sheets, [](const auto& sheet) { return sheet.expired(); });
    std::shared_ptr<Sheet> sheet;
    std::optional<PixelArea> area;
    for (auto next = _sheets.begin(); next != _sheets.end() && !area; ++next) {
        sheet = next->lock();
        area = sheet->packer.take(bitmap.width, bitmap.height);
    }
    if (!area) {
        sheet = std::make_shared<Sheet>();
        area = sheet->packer.take(bitmap.width, bitmap.height).value();
        _sheets.push_back(sheet);
    }
    sheet->texture.write(bitmap, area->x, area->y);
    _lastUsed = sheet;
    ++_storeCount;

    const auto piece = std::make_shared<Piece>(std::move(sheet), *area);
    // Points at the texture but shares ownership of the whole piece.
    return {piece, &piece->texture};
}

int TextSheets::sheetCount() const {
    return static_cast<int>(std::ranges::count_if(_sheets, [](const auto& sheet) { return !sheet.expired(); }));
}

}  // namespace pellamor

#pragma once

#include "platform/render/Texture.h"

#include <vector>

namespace pellamor {

/// The sheets that all rasterised text shares, so that many labels are drawn in one call.
class TextSheets {
public:
    static constexpr int SHEET_WIDTH = 2048;
    static constexpr int SHEET_HEIGHT = 1024;

    static TextSheets& instance();

    /// Copies a bitmap of at most a sheet's size in. Its room is free again once the result has been dropped.
    std::shared_ptr<const Texture> store(const Bitmap& bitmap);

    int sheetCount() const;
    /// How many bitmaps have been stored so far.
    int storeCount() const { return _storeCount; }

private:
    struct Sheet;
    struct Piece;

    std::vector<std::weak_ptr<Sheet>> _sheets;  // each lives as long as a piece of it does
    std::shared_ptr<Sheet> _lastUsed;           // kept, so that a lone counting label does not make a sheet a frame
    int _storeCount = 0;
};

}  // namespace pellamor

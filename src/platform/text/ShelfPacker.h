#pragma once

#include "platform/text/PixelArea.h"

#include <optional>
#include <vector>

namespace pellamor {

/// Hands out parts of a rectangle and takes them back. Parts of about the same height share a shelf.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    std::optional<PixelArea> take(int width, int height);
    void giveBack(const PixelArea& part);

private:
    struct Span {
        int start = 0;
        int length = 0;
    };
    struct Shelf {
        Span rows;
        std::vector<Span> taken;  // from left to right
    };

    int _width;
    int _height;
    std::vector<Shelf> _shelves;  // from top to bottom; none is empty
};

}  // namespace pellamor

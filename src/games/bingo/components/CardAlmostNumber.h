#pragma once

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor {
class LibraryLoader;
}

namespace pellamor::bingo {

/// What a cell would win, written in small glyphs across its foot.
class CardAlmostNumber : public Sprite {
public:
    explicit CardAlmostNumber(LibraryLoader& library) : _library(library) {}

    /// Coins in plain digits, or one of the words "Pexmill", "Bingo" and "Bonus".
    void setNumber(const std::string& value);

    /// At most six characters for an amount that is too wide: "12345" is "12.34k". Digits are cut off, not rounded.
    static std::string shorten(const std::string& digits);

private:
    std::vector<Texture> glyphsOf(const std::string& text) const;

    LibraryLoader& _library;
};

}  // namespace pellamor::bingo

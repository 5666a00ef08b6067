/*
 * Measures and cuts UTF-8 text in UTF-16 units without converting it, by adding up what each byte
 * counts for.
 */
#include "core/utils/Utf16.h"

namespace pellamor {
namespace {

/// A character's units are counted at its first byte.
std::size_t unitsAt(unsigned char byte) {
    const bool startsCharacter = (byte & 0xc0) != 0x80;
    const bool startsSurrogatePair = byte >= 0xf0;
    return (startsCharacter ? 1 : 0) + (startsSurrogatePair ? 1 : 0);
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char byte : text) {
        units += unitsAt(byte);
    }
    return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t length = 0;
    // Continuation bytes count 0 and pass even when no units are left, so a character that was
    // begun is finished. With 1 unit left, a four-byte character needs 2 and ends the loop.
    for (; length < text.size() && unitsAt(text[length]) <= units; ++length) {
        units -= unitsAt(text[length]);
    }
    return text.substr(0, length);
}

}  // namespace pellamor

/*
 * Turns JSON values and text into colours masked with WHITE, with black as the fallback.
 */
#include "scenes/loaders/Colors.h"

#include <charconv>

namespace pellamor {

Color numericColor(const Json& value) {
    return json::as<std::uint32_t>(value).value_or(BLACK) & WHITE;
}

Color hexadecimalColor(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    Color color = BLACK;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end of the text: "12G" stops at the G and gives black.
    return std::from_chars(text.data(), end, color, 16).ptr == end ? color & WHITE : BLACK;
}

}  // namespace pellamor

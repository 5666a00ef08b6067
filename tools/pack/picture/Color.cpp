/*
 * Reads colours from hexadecimal text, blends them and writes them back as text.
 */
#include "pack/picture/Color.h"

#include "pack/support/ContentError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pellamor::pack {

Color Color::parse(const std::string& text) {
    // Empty text makes this wrap to a huge number, but the test for '#' comes first and rejects
    // it.
    const size_t digits = text.size() - 1;
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos ||
        (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        throw ContentError("'" + text + "' is no colour: write #rgb, #rgba, #rrggbb or #rrggbbaa");
    }
    const size_t width = digits <= 4 ? 1 : 2;
    const auto part = [&](size_t index) {
        // Dividing by 15 or 255 makes a short digit equal to its doubled form: 8/15 is the same as
        // 0x88/255.
        return std::stoi(text.substr(1 + index * width, width), nullptr, 16) / (width == 1 ? 15.0 : 255.0);
    };
    return {part(0), part(1), part(2), digits / width == 4 ? part(3) : 1};
}

Color Color::mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount), std::lerp(alpha, other.alpha, amount)};
}

std::string Color::text() const {
    // Clamping keeps each part at two digits, even after a blend that overshoots; 0.5 becomes
    // "80".
    const auto hex = [](double part) { return fmt::format("{:02x}", std::lround(std::clamp(part, 0.0, 1.0) * 255)); };
    return "#" + hex(red) + hex(green) + hex(blue) + (alpha < 1 ? hex(alpha) : "");
}

}  // namespace pellamor::pack

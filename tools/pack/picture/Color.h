#pragma once

#include <string>

namespace pellamor::pack {

/// A colour with straight alpha; each part runs from 0 to 1.
struct Color {
    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static Color parse(const std::string& text);

    Color mixed(const Color& other, double amount) const;
    /// "#rrggbb", or "#rrggbbaa" when not opaque.
    std::string text() const;

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

}  // namespace pellamor::pack

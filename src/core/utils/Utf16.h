#pragma once

#include <string_view>

// Names are measured in UTF-16 code units, although texts are held as UTF-8.

namespace pellamor {

std::size_t utf16Length(std::string_view text);

/// As many whole characters from the start as fit in that many units.
std::string_view utf16Prefix(std::string_view text, std::size_t units);

}  // namespace pellamor

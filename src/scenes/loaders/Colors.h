#pragma once

#include "core/utils/Json.h"
#include "platform/Geometry.h"

namespace pellamor {

/// From a number, a text of decimal digits or one that begins with "0x". Anything else is black.
Color numericColor(const Json& value);

/// From hexadecimal digits, with or without "0x". Anything else is black.
Color hexadecimalColor(std::string_view text);

}  // namespace pellamor

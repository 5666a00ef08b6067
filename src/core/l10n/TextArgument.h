#pragma once

#include "core/utils/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

namespace pellamor {

/// What fills one "%value" of a text. It converts by itself, so that a list reads `{3, symbolName, prize}`.
struct TextArgument {
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)) {}
    TextArgument(double value) : text(numberText(value)) {}

    std::string text;
};

using TextArguments = std::vector<TextArgument>;

}  // namespace pellamor

#pragma once

#include "core/utils/Json.h"
#include "platform/text/TextFilter.h"

namespace pellamor {

/// Reads the filters that text styles are made of.
class NativeFilterFactory {
public:
    /// Nothing for a "type" that names no filter.
    static std::optional<TextFilter> createNativeFilter(const Json& params);
    /// Colours from texts in base 16.
    static std::vector<Color> convertColorArray(const std::vector<std::string>& texts);
};

}  // namespace pellamor

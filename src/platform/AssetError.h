#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pellamor {

/// A package, image, font, atlas, emitter or sound that is missing, broken or too large.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view asset, std::string_view problem)
        : std::runtime_error("Asset '" + std::string(asset) + "': " + std::string(problem)) {}
};

}  // namespace pellamor

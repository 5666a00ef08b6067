#pragma once

#include "core/utils/Json.h"

namespace pellamor {

/// The "sounds" block of a library's descriptor.
struct SoundBlock {
    struct Asset {
        std::string id;  ///< also the name of its data in the library
        float volume = 1;
        bool loop = false;
        std::string file;  ///< only for sounds that are loaded from a folder
    };
    struct Category {
        std::string name;
        float volume = 1;
        std::vector<Asset> assets;
    };

    /// Throws a `JsonError`. Null gives an empty block.
    static SoundBlock read(const Json& block);

    std::vector<Category> categories;
};

}  // namespace pellamor

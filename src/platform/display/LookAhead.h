#pragma once

#include "platform/display/DisplayObject.h"

#include <span>

namespace pellamor {

/// The walks of every frame spend most of their time waiting for memory, so they ask for it a few children early:
/// this fetches the first bytes of the child some way after the one at the index.
inline void lookAhead(std::span<const Ref<DisplayObject>> children, std::size_t index, std::size_t bytesRead) {
    constexpr std::size_t LOOK_AHEAD = 8;
    constexpr std::size_t CACHE_LINE = 64;
    if (index + LOOK_AHEAD < children.size()) {
        const auto* coming = reinterpret_cast<const char*>(children[index + LOOK_AHEAD].get());
        for (std::size_t offset = 0; offset < bytesRead; offset += CACHE_LINE) {
            __builtin_prefetch(coming + offset);
        }
    }
}

}  // namespace pellamor

#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

/// The direct children that are a `T`, in their order.
template <class T>
std::vector<T*> childrenOf(const Sprite& parent) {
    std::vector<T*> found;
    for (const Ref<DisplayObject>& child : parent.children()) {
        if (T* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace pellamor

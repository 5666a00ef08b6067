#pragma once

#include "platform/display/Sprite.h"
#include "scenes/loaders/SceneItem.h"

namespace pellamor {

class TextField;

/// Name, position, children, visibility, opacity, touchability, pivot, scale, rotation and clipping.
void applyContainerKeys(const SceneItem& item, Sprite& container);

/// The keys of a simple picture: its transform and size, its effects, the percentage layout and its mask.
void applyDisplayKeys(const SceneItem& item, DisplayObject& object);

/// Font, alignment, box, style and text. It leaves localisation to the caller.
void applyTextKeys(const SceneItem& item, TextField& field);

/// From "left", "center" or "right", and from "top", "center" or "bottom".
HAlign readHAlign(const SceneItem& item, std::string_view key, HAlign fallback);
VAlign readVAlign(const SceneItem& item, std::string_view key, VAlign fallback);

/// A new `T` with the item's container keys applied: the first line of most builders.
template <class T, class... Args>
Ref<T> makeContainer(const SceneItem& item, Args&&... args) {
    auto container = make<T>(std::forward<Args>(args)...);
    applyContainerKeys(item, *container);
    return container;
}

}  // namespace pellamor

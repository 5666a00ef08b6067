#pragma once

#include "platform/display/Sprite.h"
#include "scenes/loaders/Item.h"

namespace pellamor {

class TextField;

/// Name, position, children, visibility, opacity, touchability, pivot, scale, rotation and clipping.
void applyContainerKeys(const Item& item, Sprite& container);

/// The keys of a simple picture: its transform and size, its effects, the percentage layout and its mask.
void applyDisplayKeys(const Item& item, DisplayObject& object);

/// Font, alignment, box, style and text. It leaves localisation to the caller.
void applyTextKeys(const Item& item, TextField& field);

/// From "left", "center" or "right", and from "top", "center" or "bottom".
HAlign readHAlign(const Item& item, std::string_view key, HAlign fallback);
VAlign readVAlign(const Item& item, std::string_view key, VAlign fallback);

/// A new `T` with the item's container keys applied: the first line of most builders.
template <class T, class... Args>
Ref<T> makeContainer(const Item& item, Args&&... args) {
    auto container = make<T>(std::forward<Args>(args)...);
    applyContainerKeys(item, *container);
    return container;
}

}  // namespace pellamor
